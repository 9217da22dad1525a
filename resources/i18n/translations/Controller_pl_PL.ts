<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Nie wczytano ustawień: trwa ponowne uruchamianie pompy.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Ustawienia wczytano, ale pompa nie została uruchomiona ponownie: nie udało się wysłać polecenia ponownego uruchomienia. Zaczną obowiązywać po ponownym uruchomieniu pompy.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Głowicę pompy zmieniono, ale pompa nie została uruchomiona ponownie: nie udało się wysłać polecenia ponownego uruchomienia. Nowa głowica zacznie obowiązywać po ponownym uruchomieniu pompy.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Ustawienia wczytano, ale nie potwierdzono ponownego uruchomienia: połączenie zostało zakończone, zanim pompa odpowiedziała. Zaczną obowiązywać po ponownym uruchomieniu pompy.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Głowicę pompy zmieniono, ale nie potwierdzono ponownego uruchomienia: połączenie zostało zakończone, zanim pompa odpowiedziała. Nowa głowica zacznie obowiązywać po ponownym uruchomieniu pompy.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Ustawienia wczytano, ale pompa nie została uruchomiona ponownie: połączenie zostało zakończone. Zaczną obowiązywać po ponownym uruchomieniu pompy.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Ustawienia wczytano, ale nie potwierdzono ponownego uruchomienia: brak odpowiedzi pompy. Zaczną obowiązywać po ponownym uruchomieniu pompy.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Głowicę pompy zmieniono, ale pompa nie została uruchomiona ponownie: połączenie zostało zakończone. Nowa głowica zacznie obowiązywać po ponownym uruchomieniu pompy.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Głowicę pompy zmieniono, ale nie potwierdzono ponownego uruchomienia: brak odpowiedzi pompy. Nowa głowica zacznie obowiązywać po ponownym uruchomieniu pompy.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Nie potwierdzono zmiany głowicy pompy: połączenie zostało zakończone, zanim pompa odpowiedziała. Pompa nie została uruchomiona ponownie.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Nie potwierdzono ponownego uruchomienia pompy: połączenie zostało zakończone, zanim pompa odpowiedziała.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Nie wczytano ustawień: połączenie zostało zakończone, zanim wysłano jakiekolwiek ustawienie.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Nie ukończono wczytywania ustawień: połączenie zostało zakończone po wysłaniu ustawień, zanim pompa odpowiedziała; mogła przyjąć część z nich. Pompa nie została uruchomiona ponownie.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Nie ukończono wczytywania ustawień: połączenie zostało zakończone, gdy pompa przyjęła już część ustawień. Pompa nie została uruchomiona ponownie.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Nie zapisano ustawień: połączenie zostało zakończone przed odczytaniem wszystkich ustawień. Nie zapisano żadnego pliku.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Ustawienia wczytano, ale pompa nie została uruchomiona ponownie: odrzuciła ponowne uruchomienie. Zaczną obowiązywać po ponownym uruchomieniu pompy.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Głowicę pompy zmieniono, ale pompa nie została uruchomiona ponownie: odrzuciła ponowne uruchomienie. Nowa głowica zacznie obowiązywać po ponownym uruchomieniu pompy.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Oprogramowanie układowe przesłano, ale nie potwierdzono ponownego uruchomienia: połączenie zostało zakończone, zanim pompa odpowiedziała. Do ponownego uruchomienia pompa działa ze starym oprogramowaniem układowym.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Do tyłu</translation>
    </message>
</context>
</TS>

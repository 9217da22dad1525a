<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Kasowanie</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Kasowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programowanie</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Programowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Weryfikacja</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Weryfikacja nie powiodła się</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Powodzenie</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware nie został wczytany lub brak połączenia</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Wybrany pakiet firmware jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Wybrany pakiet firmware nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Wczytano pakiet firmware
Wersja kompilacji: %1
Czas kompilacji: %2
Modele:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Gotowe do aktualizacji</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aktualizowanie...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Przekroczono czas oczekiwania na odpowiedź</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Ponowne uruchamianie...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Wybrany plik firmware nie zawiera firmware dla tego modelu pompy.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Nie ukończono aktualizacji firmware: utracono połączenie, zanim pompa zgłosiła jakikolwiek postęp. Pompa może wymagać ponownej aktualizacji.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Nie ukończono aktualizacji firmware: utracono połączenie na etapie „%1” (%2%). Pompa może wymagać ponownej aktualizacji.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Nie można otworzyć wybranego pakietu firmware.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Oprogramowanie układowe przesłano, ale pompa nie została uruchomiona ponownie: odrzuciła ponowne uruchomienie. Do ponownego uruchomienia działa ze starym oprogramowaniem układowym: „Uruchom ponownie pompę” uruchamia nowe.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Oprogramowanie układowe przesłano, ale pompa nie została uruchomiona ponownie: nie udało się wysłać polecenia ponownego uruchomienia. Do ponownego uruchomienia działa ze starym oprogramowaniem układowym: „Uruchom ponownie pompę” uruchamia nowe.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Oprogramowanie układowe przesłano, ale nie potwierdzono ponownego uruchomienia: brak odpowiedzi pompy. Do ponownego uruchomienia działa ze starym oprogramowaniem układowym: „Uruchom ponownie pompę” uruchamia nowe.</translation>
    </message>
</context>
</TS>

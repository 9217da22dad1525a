<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Instellingen niet geladen: er loopt een herstart van de pomp.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Instellingen geladen, maar de pomp is niet herstart: de herstart kon niet worden verzonden. Ze worden van kracht wanneer de pomp herstart.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>De pompkop is gewijzigd, maar de pomp is niet herstart: de herstart kon niet worden verzonden. De nieuwe pompkop wordt van kracht wanneer de pomp herstart.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Instellingen geladen, maar de herstart is niet bevestigd: de verbinding is beëindigd voordat de pomp antwoordde. Ze worden van kracht wanneer de pomp herstart.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>De pompkop is gewijzigd, maar de herstart is niet bevestigd: de verbinding is beëindigd voordat de pomp antwoordde. De nieuwe pompkop wordt van kracht wanneer de pomp herstart.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Instellingen geladen, maar de pomp is niet herstart: de verbinding is beëindigd. Ze worden van kracht wanneer de pomp herstart.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Instellingen geladen, maar de herstart is niet bevestigd: geen antwoord van de pomp. Ze worden van kracht wanneer de pomp herstart.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>De pompkop is gewijzigd, maar de pomp is niet herstart: de verbinding is beëindigd. De nieuwe pompkop wordt van kracht wanneer de pomp herstart.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>De pompkop is gewijzigd, maar de herstart is niet bevestigd: geen antwoord van de pomp. De nieuwe pompkop wordt van kracht wanneer de pomp herstart.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Wijziging van de pompkop niet bevestigd: de verbinding is beëindigd voordat de pomp antwoordde. De pomp is niet herstart.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Herstart van de pomp niet bevestigd: de verbinding is beëindigd voordat de pomp antwoordde.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Instellingen niet geladen: de verbinding is beëindigd voordat er een instelling was verzonden.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Laden van instellingen niet voltooid: de verbinding is beëindigd nadat instellingen waren verzonden, voordat de pomp antwoordde; mogelijk heeft ze er enkele overgenomen. De pomp is niet herstart.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Laden van instellingen niet voltooid: de verbinding is beëindigd nadat de pomp enkele van de instellingen had overgenomen. De pomp is niet herstart.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Instellingen niet opgeslagen: de verbinding is beëindigd voordat alle instellingen waren gelezen. Er is geen bestand geschreven.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Instellingen geladen, maar de pomp is niet herstart: hij heeft de herstart geweigerd. Ze worden van kracht wanneer de pomp herstart.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>De pompkop is gewijzigd, maar de pomp is niet herstart: hij heeft de herstart geweigerd. De nieuwe pompkop wordt van kracht wanneer de pomp herstart.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Firmware overgedragen, maar de herstart is niet bevestigd: de verbinding is beëindigd voordat de pomp antwoordde. De pomp draait de oude firmware tot hij herstart.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Achteruit</translation>
    </message>
</context>
</TS>

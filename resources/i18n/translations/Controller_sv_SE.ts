<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Inställningarna inte inlästa: en omstart av pumpen pågår.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Inställningarna har lästs in, men pumpen startades inte om: omstarten kunde inte skickas. De börjar gälla när pumpen startar om.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumphuvudet byttes, men pumpen startades inte om: omstarten kunde inte skickas. Det nya pumphuvudet börjar gälla när pumpen startar om.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Inställningarna har lästs in, men omstarten bekräftades inte: anslutningen avslutades innan pumpen svarade. De börjar gälla när pumpen startar om.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumphuvudet byttes, men omstarten bekräftades inte: anslutningen avslutades innan pumpen svarade. Det nya pumphuvudet börjar gälla när pumpen startar om.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Inställningarna har lästs in, men pumpen startades inte om: anslutningen avslutades. De börjar gälla när pumpen startar om.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Inställningarna har lästs in, men omstarten bekräftades inte: inget svar från pumpen. De börjar gälla när pumpen startar om.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumphuvudet byttes, men pumpen startades inte om: anslutningen avslutades. Det nya pumphuvudet börjar gälla när pumpen startar om.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumphuvudet byttes, men omstarten bekräftades inte: inget svar från pumpen. Det nya pumphuvudet börjar gälla när pumpen startar om.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Byte av pumphuvud inte bekräftat: anslutningen avslutades innan pumpen svarade. Pumpen startades inte om.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Omstart av pumpen inte bekräftad: anslutningen avslutades innan pumpen svarade.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Inställningarna inte inlästa: anslutningen avslutades innan någon inställning skickades.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Inläsning av inställningar inte slutförd: anslutningen avslutades efter att inställningar skickats, innan pumpen svarade; den kan ha tagit emot några av dem. Pumpen startades inte om.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Inläsning av inställningar inte slutförd: anslutningen avslutades efter att pumpen tagit emot några av inställningarna. Pumpen startades inte om.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Inställningarna inte sparade: anslutningen avslutades innan alla inställningar lästs. Ingen fil skrevs.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Inställningarna har lästs in, men pumpen startades inte om: den avvisade omstarten. De börjar gälla när pumpen startar om.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumphuvudet byttes, men pumpen startades inte om: den avvisade omstarten. Det nya pumphuvudet börjar gälla när pumpen startar om.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Den fasta programvaran har överförts, men omstarten bekräftades inte: anslutningen avslutades innan pumpen svarade. Pumpen kör den gamla fasta programvaran tills den startar om.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Bakåt</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Innstillinger ikke lastet: en omstart av pumpen pågår.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Innstillinger lastet, men pumpen ble ikke startet på nytt: omstarten kunne ikke sendes. De trer i kraft når pumpen starter på nytt.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumpehodet ble endret, men pumpen ble ikke startet på nytt: omstarten kunne ikke sendes. Det nye pumpehodet trer i kraft når pumpen starter på nytt.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Innstillinger lastet, men omstarten ble ikke bekreftet: tilkoblingen ble avsluttet før pumpen svarte. De trer i kraft når pumpen starter på nytt.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumpehodet ble endret, men omstarten ble ikke bekreftet: tilkoblingen ble avsluttet før pumpen svarte. Det nye pumpehodet trer i kraft når pumpen starter på nytt.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Innstillinger lastet, men pumpen ble ikke startet på nytt: tilkoblingen ble avsluttet. De trer i kraft når pumpen starter på nytt.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Innstillinger lastet, men omstarten ble ikke bekreftet: ikke noe svar fra pumpen. De trer i kraft når pumpen starter på nytt.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumpehodet ble endret, men pumpen ble ikke startet på nytt: tilkoblingen ble avsluttet. Det nye pumpehodet trer i kraft når pumpen starter på nytt.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumpehodet ble endret, men omstarten ble ikke bekreftet: ikke noe svar fra pumpen. Det nye pumpehodet trer i kraft når pumpen starter på nytt.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Bytte av pumpehode ikke bekreftet: tilkoblingen ble avsluttet før pumpen svarte. Pumpen ble ikke startet på nytt.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Omstart av pumpen ikke bekreftet: tilkoblingen ble avsluttet før pumpen svarte.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Innstillinger ikke lastet: tilkoblingen ble avsluttet før noen innstilling ble sendt.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Lasting av innstillinger ikke fullført: tilkoblingen ble avsluttet etter at innstillinger var sendt, før pumpen svarte; den kan ha tatt i bruk noen av dem. Pumpen ble ikke startet på nytt.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Lasting av innstillinger ikke fullført: tilkoblingen ble avsluttet etter at pumpen hadde tatt i bruk noen av innstillingene. Pumpen ble ikke startet på nytt.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Innstillinger ikke lagret: tilkoblingen ble avsluttet før alle innstillinger var lest. Ingen fil ble skrevet.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Innstillinger lastet, men pumpen ble ikke startet på nytt: den avviste omstarten. De trer i kraft når pumpen starter på nytt.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumpehodet ble endret, men pumpen ble ikke startet på nytt: den avviste omstarten. Det nye pumpehodet trer i kraft når pumpen starter på nytt.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Fastvare overført, men omstarten ble ikke bekreftet: tilkoblingen ble avsluttet før pumpen svarte. Pumpen kjører den gamle fastvaren til den starter på nytt.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Forover</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Bakover</translation>
    </message>
</context>
</TS>

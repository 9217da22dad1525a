<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Einstellungen nicht geladen: ein Neustart der Pumpe läuft bereits.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Einstellungen geladen, aber die Pumpe wurde nicht neu gestartet: der Neustart konnte nicht gesendet werden. Sie werden beim nächsten Neustart der Pumpe wirksam.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Der Pumpenkopf wurde geändert, aber die Pumpe wurde nicht neu gestartet: der Neustart konnte nicht gesendet werden. Der neue Pumpenkopf wird beim nächsten Neustart der Pumpe wirksam.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Einstellungen geladen, aber der Neustart wurde nicht bestätigt: die Verbindung wurde beendet, bevor die Pumpe antwortete. Sie werden beim nächsten Neustart der Pumpe wirksam.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Der Pumpenkopf wurde geändert, aber der Neustart wurde nicht bestätigt: die Verbindung wurde beendet, bevor die Pumpe antwortete. Der neue Pumpenkopf wird beim nächsten Neustart der Pumpe wirksam.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Einstellungen geladen, aber die Pumpe wurde nicht neu gestartet: die Verbindung wurde beendet. Sie werden beim nächsten Neustart der Pumpe wirksam.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Einstellungen geladen, aber der Neustart wurde nicht bestätigt: keine Antwort der Pumpe. Sie werden beim nächsten Neustart der Pumpe wirksam.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Der Pumpenkopf wurde geändert, aber die Pumpe wurde nicht neu gestartet: die Verbindung wurde beendet. Der neue Pumpenkopf wird beim nächsten Neustart der Pumpe wirksam.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Der Pumpenkopf wurde geändert, aber der Neustart wurde nicht bestätigt: keine Antwort der Pumpe. Der neue Pumpenkopf wird beim nächsten Neustart der Pumpe wirksam.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Wechsel des Pumpenkopfs nicht bestätigt: die Verbindung wurde beendet, bevor die Pumpe antwortete. Die Pumpe wurde nicht neu gestartet.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Neustart der Pumpe nicht bestätigt: die Verbindung wurde beendet, bevor die Pumpe antwortete.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Einstellungen nicht geladen: die Verbindung wurde beendet, bevor eine Einstellung gesendet wurde.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Laden der Einstellungen nicht abgeschlossen: die Verbindung wurde beendet, nachdem Einstellungen gesendet wurden und bevor die Pumpe antwortete; sie hat möglicherweise einige davon übernommen. Die Pumpe wurde nicht neu gestartet.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Laden der Einstellungen nicht abgeschlossen: die Verbindung wurde beendet, nachdem die Pumpe einige der Einstellungen übernommen hatte. Die Pumpe wurde nicht neu gestartet.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Einstellungen nicht gespeichert: die Verbindung wurde beendet, bevor alle Einstellungen gelesen waren. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Einstellungen geladen, aber die Pumpe wurde nicht neu gestartet: sie hat den Neustart abgelehnt. Sie werden beim nächsten Neustart der Pumpe wirksam.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Der Pumpenkopf wurde geändert, aber die Pumpe wurde nicht neu gestartet: sie hat den Neustart abgelehnt. Der neue Pumpenkopf wird beim nächsten Neustart der Pumpe wirksam.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Firmware übertragen, aber der Neustart wurde nicht bestätigt: die Verbindung wurde beendet, bevor die Pumpe antwortete. Bis zu ihrem Neustart läuft die Pumpe mit der alten Firmware.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Rückwärts</translation>
    </message>
</context>
</TS>

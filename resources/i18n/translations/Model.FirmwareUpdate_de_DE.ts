<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Wird gelöscht …</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Wird programmiert …</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Programmieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware nicht geladen oder keine Verbindung</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Das gewählte Firmware-Paket ist ungültig.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Das gewählte Firmware-Paket ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Firmware-Paket geladen
Build-Version: %1
Build-Zeit: %2
Modelle:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Bereit zum Aktualisieren</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Wird aktualisiert...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Zeitüberschreitung beim Warten auf Antwort</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbindung getrennt</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Neustart...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Die gewählte Firmware-Datei enthält keine Firmware für dieses Pumpenmodell.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Firmware-Update nicht abgeschlossen: die Verbindung wurde unterbrochen, bevor die Pumpe einen Fortschritt meldete. Die Pumpe benötigt das Update möglicherweise erneut.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Firmware-Update nicht abgeschlossen: die Verbindung wurde im Schritt „%1“ (%2 %) unterbrochen. Die Pumpe benötigt das Update möglicherweise erneut.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Das gewählte Firmware-Paket konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware übertragen, aber die Pumpe wurde nicht neu gestartet: sie hat den Neustart abgelehnt. Bis zu ihrem Neustart läuft die alte Firmware: „Pumpe neu starten“ startet die neue.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware übertragen, aber die Pumpe wurde nicht neu gestartet: der Neustart konnte nicht gesendet werden. Bis zu ihrem Neustart läuft die alte Firmware: „Pumpe neu starten“ startet die neue.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware übertragen, aber der Neustart wurde nicht bestätigt: keine Antwort der Pumpe. Bis zu ihrem Neustart läuft die alte Firmware: „Pumpe neu starten“ startet die neue.</translation>
    </message>
</context>
</TS>

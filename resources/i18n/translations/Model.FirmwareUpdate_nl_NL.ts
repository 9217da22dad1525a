<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Wissen...</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Wissen mislukt</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmeren...</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Programmeren mislukt</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Controleren...</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Controle mislukt</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware niet geladen of geen verbinding</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Het gekozen firmwarepakket is ongeldig.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Het gekozen firmwarepakket is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Firmwarepakket geladen
Buildversie: %1
Buildtijd: %2
Modellen:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Gereed voor update</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Bezig met bijwerken...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Time-out bij het wachten op antwoord</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbinding verbroken</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update mislukt</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Opnieuw opstarten...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Het gekozen firmwarebestand bevat geen firmware voor dit pompmodel.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Firmware-update niet voltooid: de verbinding werd verbroken voordat de pomp enige voortgang meldde. De pomp heeft de update mogelijk opnieuw nodig.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Firmware-update niet voltooid: de verbinding werd verbroken in de stap ‘%1’ (%2%). De pomp heeft de update mogelijk opnieuw nodig.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Het gekozen firmwarepakket kan niet worden geopend.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware overgedragen, maar de pomp is niet herstart: hij heeft de herstart geweigerd. Hij draait de oude firmware tot hij herstart: ‘Pomp herstarten’ start de nieuwe.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware overgedragen, maar de pomp is niet herstart: de herstart kon niet worden verzonden. Hij draait de oude firmware tot hij herstart: ‘Pomp herstarten’ start de nieuwe.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware overgedragen, maar de herstart is niet bevestigd: geen antwoord van de pomp. Hij draait de oude firmware tot hij herstart: ‘Pomp herstarten’ start de nieuwe.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Sletter</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Sletning mislykkedes</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmerer</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Programmering mislykkedes</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verificerer</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Verificering mislykkedes</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislykkedes</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gennemført</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukendt</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware ikke indlæst eller ingen forbindelse</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Den valgte firmwarepakke er ugyldig.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Den valgte firmwarepakke er ikke en almindelig fil.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Firmwarepakke indlæst
Buildversion: %1
Buildtidspunkt: %2
Modeller:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Klar til opdatering</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Opdaterer...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Timeout under venten på svar</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Afbrudt</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Opdateringen mislykkedes</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Genstarter...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Den valgte firmwarefil indeholder ingen firmware til denne pumpemodel.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Firmwareopdatering ikke fuldført: forbindelsen blev afbrudt, før pumpen rapporterede nogen fremdrift. Pumpen kan have brug for opdateringen igen.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Firmwareopdatering ikke fuldført: forbindelsen blev afbrudt under trinnet »%1« (%2%). Pumpen kan have brug for opdateringen igen.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Den valgte firmwarepakke kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware overført, men pumpen blev ikke genstartet: den afviste genstarten. Den kører med den gamle firmware, indtil den genstarter: „Genstart pumpe“ starter den nye.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware overført, men pumpen blev ikke genstartet: genstarten kunne ikke sendes. Den kører med den gamle firmware, indtil den genstarter: „Genstart pumpe“ starter den nye.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware overført, men genstarten blev ikke bekræftet: intet svar fra pumpen. Den kører med den gamle firmware, indtil den genstarter: „Genstart pumpe“ starter den nye.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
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
        <translation>Sletting mislyktes</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmerer</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Programmering mislyktes</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verifiserer</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Verifisering mislyktes</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislyktes</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Fastvare ikke lastet inn eller ingen tilkobling</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Den valgte fastvarepakken er ugyldig.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Den valgte fastvarepakken er ikke en vanlig fil.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Fastvarepakke lastet inn
Byggversjon: %1
Byggtidspunkt: %2
Modeller:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Klar til oppdatering</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Oppdaterer...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Tidsavbrudd ved venting på svar</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Oppdateringen mislyktes</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Starter på nytt...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Den valgte fastvarefilen inneholder ingen fastvare for denne pumpemodellen.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Fastvareoppdatering ikke fullført: tilkoblingen ble brutt før pumpen rapporterte noen fremdrift. Pumpen kan trenge oppdateringen på nytt.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Fastvareoppdatering ikke fullført: tilkoblingen ble brutt i trinnet «%1» (%2%). Pumpen kan trenge oppdateringen på nytt.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Kunne ikke åpne den valgte fastvarepakken.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Fastvare overført, men pumpen ble ikke startet på nytt: den avviste omstarten. Den kjører den gamle fastvaren til den starter på nytt: «Start pumpe på nytt» starter den nye.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Fastvare overført, men pumpen ble ikke startet på nytt: omstarten kunne ikke sendes. Den kjører den gamle fastvaren til den starter på nytt: «Start pumpe på nytt» starter den nye.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Fastvare overført, men omstarten ble ikke bekreftet: ikke noe svar fra pumpen. Den kjører den gamle fastvaren til den starter på nytt: «Start pumpe på nytt» starter den nye.</translation>
    </message>
</context>
</TS>

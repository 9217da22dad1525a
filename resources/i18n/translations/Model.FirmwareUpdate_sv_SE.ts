<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Raderar</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Radering misslyckades</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmerar</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Programmering misslyckades</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verifierar</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Verifiering misslyckades</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Misslyckades</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänt</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware inte inläst eller ingen anslutning</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Det valda firmwarepaketet är ogiltigt.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Det valda firmwarepaketet är inte en vanlig fil.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Firmwarepaket inläst
Byggversion: %1
Byggtid: %2
Modeller:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Redo att uppdatera</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Uppdaterar...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Tidsgränsen för svar överskreds</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Uppdateringen misslyckades</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Startar om...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Den valda firmwarefilen innehåller ingen firmware för den här pumpmodellen.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Firmwareuppdatering inte slutförd: anslutningen bröts innan pumpen rapporterade något förlopp. Pumpen kan behöva uppdateringen igen.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Firmwareuppdatering inte slutförd: anslutningen bröts i steget ”%1” (%2%). Pumpen kan behöva uppdateringen igen.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Det gick inte att öppna det valda firmwarepaketet.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Den fasta programvaran har överförts, men pumpen startades inte om: den avvisade omstarten. Den kör den gamla fasta programvaran tills den startar om: ”Starta om pump” startar den nya.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Den fasta programvaran har överförts, men pumpen startades inte om: omstarten kunde inte skickas. Den kör den gamla fasta programvaran tills den startar om: ”Starta om pump” startar den nya.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Den fasta programvaran har överförts, men omstarten bekräftades inte: inget svar från pumpen. Den kör den gamla fasta programvaran tills den startar om: ”Starta om pump” startar den nya.</translation>
    </message>
</context>
</TS>

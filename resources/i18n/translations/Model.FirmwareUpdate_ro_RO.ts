<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Pregătit</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Ștergere eșuată</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programare</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Programare eșuată</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verificare</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Verificare eșuată</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Eșuat</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Reușit</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware neîncărcat sau pompă neconectată</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Pachetul de firmware selectat nu este valid.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Pachetul de firmware selectat nu este un fișier obișnuit.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Pachet de firmware încărcat
Versiune build: %1
Data build: %2
Modele:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Pregătit pentru actualizare</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Se actualizează...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Timpul de așteptare a răspunsului a expirat</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Deconectat</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Actualizare eșuată</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Se repornește...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Fișierul de firmware selectat nu conține firmware pentru acest model de pompă.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Actualizarea firmware-ului nefinalizată: conexiunea s-a pierdut înainte ca pompa să raporteze vreun progres. Este posibil ca pompa să aibă nevoie din nou de actualizare.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Actualizarea firmware-ului nefinalizată: conexiunea s-a pierdut în etapa „%1” (%2%). Este posibil ca pompa să aibă nevoie din nou de actualizare.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Pachetul de firmware selectat nu a putut fi deschis.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transferat, dar pompa nu a fost repornită: a refuzat repornirea. Funcționează cu firmware-ul vechi până la repornire: „Repornire pompă” pornește firmware-ul nou.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transferat, dar pompa nu a fost repornită: repornirea nu a putut fi trimisă. Funcționează cu firmware-ul vechi până la repornire: „Repornire pompă” pornește firmware-ul nou.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transferat, dar repornirea nu a fost confirmată: niciun răspuns de la pompă. Funcționează cu firmware-ul vechi până la repornire: „Repornire pompă” pornește firmware-ul nou.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Mazání</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Mazání selhalo</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programování</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Programování selhalo</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Ověřování</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Ověření selhalo</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Selhalo</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Úspěšně dokončeno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámý</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware není načten nebo čerpadlo není připojeno</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Vybraný balíček firmwaru je neplatný.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Vybraný balíček firmwaru není běžný soubor.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Balíček firmwaru načten
Verze sestavení: %1
Čas sestavení: %2
Modely:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Připraveno k aktualizaci</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Probíhá aktualizace...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Vypršel časový limit čekání na odpověď</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aktualizace selhala</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Restartování...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Vybraný soubor firmwaru neobsahuje žádný firmware pro tento model čerpadla.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Aktualizace firmwaru nedokončena: připojení bylo ztraceno dříve, než čerpadlo nahlásilo jakýkoli průběh. Čerpadlo může aktualizaci potřebovat znovu.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Aktualizace firmwaru nedokončena: připojení bylo ztraceno ve fázi „%1“ (%2%). Čerpadlo může aktualizaci potřebovat znovu.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Vybraný balíček firmwaru nelze otevřít.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware přeneseno, ale čerpadlo nebylo restartováno: restart odmítlo. Do restartu běží se starým firmwarem: nový spustí „Restartovat čerpadlo“.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware přeneseno, ale čerpadlo nebylo restartováno: restart nebylo možné odeslat. Do restartu běží se starým firmwarem: nový spustí „Restartovat čerpadlo“.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware přeneseno, ale restart nebyl potvrzen: čerpadlo neodpovědělo. Do restartu běží se starým firmwarem: nový spustí „Restartovat čerpadlo“.</translation>
    </message>
</context>
</TS>

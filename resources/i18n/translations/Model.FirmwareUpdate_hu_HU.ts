<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>A törlés sikertelen</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programozás</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>A programozás sikertelen</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Ellenőrzés</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Az ellenőrzés sikertelen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Sikertelen</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>A firmware nincs betöltve, vagy nincs kapcsolat</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>A kiválasztott firmware-csomag érvénytelen.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>A kiválasztott firmware-csomag nem közönséges fájl.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Firmware-csomag betöltve
Buildverzió: %1
Build ideje: %2
Modellek:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Frissítésre kész</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Frissítés folyamatban...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Időtúllépés a válaszra várva</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Kapcsolat bontva</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>A frissítés sikertelen</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Újraindítás...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>A kiválasztott firmware-fájl nem tartalmaz firmware-t ehhez a szivattyúmodellhez.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>A firmware-frissítés nem fejeződött be: a kapcsolat megszakadt, mielőtt a szivattyú bármilyen előrehaladást jelentett. Lehet, hogy a szivattyút újra frissíteni kell.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>A firmware-frissítés nem fejeződött be: a kapcsolat megszakadt ennél a lépésnél: „%1” (%2%). Lehet, hogy a szivattyút újra frissíteni kell.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>A kiválasztott firmware-csomag nem nyitható meg.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>A firmware átvitele megtörtént, de a szivattyú nem indult újra: elutasította az újraindítást. Újraindulásáig a régi firmware-rel fut: a „Szivattyú újraindítása” elindítja az újat.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>A firmware átvitele megtörtént, de a szivattyú nem indult újra: az újraindítást nem sikerült elküldeni. Újraindulásáig a régi firmware-rel fut: a „Szivattyú újraindítása” elindítja az újat.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>A firmware átvitele megtörtént, de az újraindítás nincs megerősítve: nincs válasz a szivattyútól. Újraindulásáig a régi firmware-rel fut: a „Szivattyú újraindítása” elindítja az újat.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Túlfeszültség</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Alacsony feszültség</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Túláram</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Szoftver</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Elakadás</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Túlmelegedés</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardver</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Ismeretlen</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Nincs több hely a lemezen</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Lemezkvóta túllépve</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>A fájl túl nagy</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Engedély megtagadva</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>A művelet nem engedélyezett</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Írásvédett fájlrendszer</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Kimeneti/bemeneti hiba</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nincs ilyen fájl vagy könyvtár</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Nem könyvtár</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ez egy könyvtár</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Túl sok nyitott fájl</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Túl sok nyitott fájl a rendszerben</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Túl hosszú fájlnév</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>A fájl már létezik</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>a fájl egy másik felhasználóé vagy csoporté, és az Öné lenne</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Dokumentum mentése</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Naplófájlok (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Szivattyú sorozatszáma&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Szivattyú szoftververziója&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Alkalmazás szoftververziója&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>a napló beolvasása hiányos</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>nem ezen a számítógépen lévő fájl</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>a szivattyú nem jelentette a sorozatszámát</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>nem közönséges fájl</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>a fájl a kiválasztása után megváltozott</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt, 4 görgős, felnyitható fedelű szivattyú, legfeljebb 340 ml/min. Pontos teljesítmény közepes nyomásig</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt, 6 görgős, felnyitható fedelű szivattyú, legfeljebb 180 ml/min. Pontos teljesítmény közepes nyomásig</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt, 6 görgős, felnyitható fedelű szivattyú, legfeljebb 170 ml/min. Pontos teljesítmény közepes nyomásig</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3 görgős, felnyitható fedelű szivattyúk, legfeljebb 2000 ml/min. Megbízható teljesítmény alacsony nyomáson</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3 görgős, felnyitható fedelű szivattyúk, legfeljebb 1400 ml/min. Megbízható teljesítmény alacsony nyomáson</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4 görgős, felnyitható fedelű szivattyúk, legfeljebb 1600 ml/min. Megbízható teljesítmény alacsony nyomáson</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4 görgős, felnyitható fedelű szivattyúk, legfeljebb 1200 ml/min. Megbízható teljesítmény alacsony nyomáson</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Pontos áramlásszabályozás 6 bar feletti, pontos nyomáshatárokig</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6 görgős, felnyitható fedelű szivattyúk, legfeljebb 580 ml/min. Megbízható teljesítmény alacsony nyomáson</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8 görgős, felnyitható fedelű szivattyúk, legfeljebb 300 ml/min. Megbízható teljesítmény alacsony nyomáson</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Strapabíró, egycsatornás szivattyúk nagy áramláshoz, legfeljebb 2400 ml/min. 1,6 mm falvastagságú folytonos csőhöz</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Strapabíró, egycsatornás szivattyúk nagy áramláshoz, legfeljebb 3500 ml/min. 2,4 mm falvastagságú folytonos csőhöz</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Strapabíró, egycsatornás szivattyúk nagy áramláshoz, legfeljebb 3500 ml/min. Cartrel elemekhez, legfeljebb 2 bar nyomásig</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Strapabíró, egycsatornás szivattyúk nagy áramláshoz, legfeljebb 1500 ml/min. Cartrel elemekhez, legfeljebb 4 bar nyomásig</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Sikeres</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Sikeres. A szivattyú újraindul...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>A fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Időtúllépés a szivattyú válaszára várva</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Nem sikerült minden beállítást alkalmazni</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Érvénytelen fájlformátum</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Nem kompatibilis szivattyúbeállítások</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Foglalt: egy másik mentés vagy betöltés van folyamatban</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>A kapcsolat megszakadt: nem fejeződött be</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Tartományon kívüli érték: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Nem közönséges fájl</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Nincs mentve: a fájl a kiválasztása után megváltozott</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Nincs mentve: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>A fájl nem nyitható meg: %1</translation>
    </message>
</context>
</TS>

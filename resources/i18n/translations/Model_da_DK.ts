<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Overspænding</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Underspænding</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Overstrøm</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Blokering</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Overtemperatur</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Ukendt</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Ikke mere plads på enheden</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten overskredet</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>For stor fil</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Adgang nægtet</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operationen er ikke tilladt</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Filsystem med kun læseadgang</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Inddata/uddata-fejl</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Ingen sådan fil eller filkatalog</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ikke et katalog</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Er et filkatalog</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>For mange åbne filer</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>For mange åbne filer i systemet</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>For langt filnavn</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Filen eksisterer</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>filen tilhører en anden bruger eller gruppe og ville blive din</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Gem dokument</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Logfiler (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Pumpens serienummer&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Pumpens softwareversion&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Appens softwareversion&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>loggen blev ikke læst fuldstændigt</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>ikke en fil på denne computer</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>pumpen har ikke rapporteret sit serienummer</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>ikke en almindelig fil</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>filen blev ændret, efter den blev valgt</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt 4-rullet pumpe med vippelåg, op til 340 ml/min. Præcis ydelse op til middelhøje tryk</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt 6-rullet pumpe med vippelåg, op til 180 ml/min. Præcis ydelse op til middelhøje tryk</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt 6-rullet pumpe med vippelåg, op til 170 ml/min. Præcis ydelse op til middelhøje tryk</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3-rullede pumper med vippelåg, op til 2.000 ml/min. Pålidelig ydelse ved lave tryk</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3-rullede pumper med vippelåg, op til 1.400 ml/min. Pålidelig ydelse ved lave tryk</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4-rullede pumper med vippelåg, op til 1.600 ml/min. Pålidelig ydelse ved lave tryk</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4-rullede pumper med vippelåg, op til 1.200 ml/min. Pålidelig ydelse ved lave tryk</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Præcis flowstyring op til nøjagtige trykgrænser over 6 bar</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6-rullede pumper med vippelåg, op til 580 ml/min. Pålidelig ydelse ved lave tryk</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8-rullede pumper med vippelåg, op til 300 ml/min. Pålidelig ydelse ved lave tryk</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Robuste enkeltkanalpumper til høje flow op til 2.400 ml/min. Til gennemgående slange med 1,6 mm vægtykkelse</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Robuste enkeltkanalpumper til høje flow op til 3.500 ml/min. Til gennemgående slange med 2,4 mm vægtykkelse</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Robuste enkeltkanalpumper til høje flow op til 3.500 ml/min. Til Cartrel-elementer op til 2 bar tryk</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Robuste enkeltkanalpumper til høje flow op til 1.500 ml/min. Til Cartrel-elementer op til 4 bar tryk</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Intet</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Gennemført</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Gennemført. Pumpen genstarter...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Filen kunne ikke åbnes</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Timeout for svar fra pumpen</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Ikke alle indstillinger kunne anvendes</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ugyldigt filformat</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Inkompatible pumpeindstillinger</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Optaget: en anden lagring eller indlæsning er i gang</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Forbindelsen blev afbrudt: ikke fuldført</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Værdi uden for området: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ikke en almindelig fil</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Ikke gemt: filen blev ændret, efter den blev valgt</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Ikke gemt: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Filen kunne ikke åbnes: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Overspanning</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Onderspanning</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Overstroom</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Blokkering</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Oververhitting</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Geen ruimte meer over op apparaat</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Schijfquotum is overschreden</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Bestand is te groot</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Toegang geweigerd</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Actie is niet toegestaan</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Bestandssysteem is alleen-lezen</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Invoer-/uitvoerfout</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Bestand of map bestaat niet</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Is geen map</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Is een map</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Te veel open bestanden</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Te veel open bestanden in systeem</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Bestandsnaam is te lang</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Bestand bestaat al</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>het bestand is van een andere gebruiker of groep en zou van u worden</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Document opslaan</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Logbestanden (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Serienummer pomp&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Softwareversie pomp&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Softwareversie app&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>het logboek is niet volledig gelezen</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>geen bestand op deze computer</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>de pomp heeft haar serienummer niet gemeld</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>het bestand is gewijzigd nadat het werd gekozen</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Compacte 4-rollenpomp met klapdeksel, tot 340 ml/min. Nauwkeurige prestaties tot middelhoge druk</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Compacte 6-rollenpomp met klapdeksel, tot 180 ml/min. Nauwkeurige prestaties tot middelhoge druk</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Compacte 6-rollenpomp met klapdeksel, tot 170 ml/min. Nauwkeurige prestaties tot middelhoge druk</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3-rollenpompen met klapdeksel, tot 2.000 ml/min. Betrouwbare prestaties bij lage druk</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3-rollenpompen met klapdeksel, tot 1.400 ml/min. Betrouwbare prestaties bij lage druk</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4-rollenpompen met klapdeksel, tot 1.600 ml/min. Betrouwbare prestaties bij lage druk</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4-rollenpompen met klapdeksel, tot 1.200 ml/min. Betrouwbare prestaties bij lage druk</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Nauwkeurige debietregeling tot precieze drukgrenzen boven 6 bar</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6-rollenpompen met klapdeksel, tot 580 ml/min. Betrouwbare prestaties bij lage druk</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8-rollenpompen met klapdeksel, tot 300 ml/min. Betrouwbare prestaties bij lage druk</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Robuuste eenkanaalspompen voor hoge debieten tot 2.400 ml/min. Voor doorlopende slang met een wanddikte van 1,6 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Robuuste eenkanaalspompen voor hoge debieten tot 3.500 ml/min. Voor doorlopende slang met een wanddikte van 2,4 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Robuuste eenkanaalspompen voor hoge debieten tot 3.500 ml/min. Voor Cartrel-elementen tot 2 bar druk</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Robuuste eenkanaalspompen voor hoge debieten tot 1.500 ml/min. Voor Cartrel-elementen tot 4 bar druk</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Geslaagd</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Geslaagd. Pomp wordt herstart...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Kan bestand niet openen</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Time-out bij antwoord van de pomp</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Niet alle instellingen konden worden toegepast</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ongeldige bestandsindeling</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Incompatibele pompinstellingen</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Bezig: er loopt al een andere opslag- of laadbewerking</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Verbinding verbroken: niet voltooid</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Waarde buiten bereik: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Niet opgeslagen: het bestand is gewijzigd nadat het werd gekozen</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Kan bestand niet openen: %1</translation>
    </message>
</context>
</TS>

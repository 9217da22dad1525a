<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Overspenning</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Underspenning</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Overstrøm</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvare</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Blokkering</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Overtemperatur</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Maskinvare</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Ukjent</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Ikke mer plass på enheten</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvoten er overskredet</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>For stor fil</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Ikke tilgang</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operasjonen er ikke tillatt</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Filsystem med kun lesetilgang</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Inn/ut-feil</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Ingen slik fil eller filkatalog</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ikke en filkatalog</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Er en filkatalog</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>For mange åpne filer</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>For mange åpne filer i systemet</translation>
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
        <translation>filen tilhører en annen bruker eller gruppe og ville blitt din</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Lagre dokument</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Loggfiler (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Pumpens serienummer&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Pumpens programvareversjon&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Appens programvareversjon&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>loggen ble ikke lest fullstendig</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>ikke en fil på denne datamaskinen</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>pumpen har ikke rapportert serienummeret sitt</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>ikke en vanlig fil</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>filen ble endret etter at den ble valgt</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt 4-rullers pumpe med vippelokk, opptil 340 ml/min. Nøyaktig ytelse opp til middels trykk</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt 6-rullers pumpe med vippelokk, opptil 180 ml/min. Nøyaktig ytelse opp til middels trykk</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt 6-rullers pumpe med vippelokk, opptil 170 ml/min. Nøyaktig ytelse opp til middels trykk</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3-rullers pumper med vippelokk, opptil 2&#xa0;000 ml/min. Pålitelig ytelse ved lavt trykk</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3-rullers pumper med vippelokk, opptil 1&#xa0;400 ml/min. Pålitelig ytelse ved lavt trykk</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4-rullers pumper med vippelokk, opptil 1&#xa0;600 ml/min. Pålitelig ytelse ved lavt trykk</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4-rullers pumper med vippelokk, opptil 1&#xa0;200 ml/min. Pålitelig ytelse ved lavt trykk</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Nøyaktig strømningsregulering opp til presise trykkgrenser over 6 bar</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6-rullers pumper med vippelokk, opptil 580 ml/min. Pålitelig ytelse ved lavt trykk</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8-rullers pumper med vippelokk, opptil 300 ml/min. Pålitelig ytelse ved lavt trykk</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Robuste enkanalspumper for høye strømninger opptil 2&#xa0;400 ml/min. For gjennomgående slange med 1,6 mm veggtykkelse</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Robuste enkanalspumper for høye strømninger opptil 3&#xa0;500 ml/min. For gjennomgående slange med 2,4 mm veggtykkelse</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Robuste enkanalspumper for høye strømninger opptil 3&#xa0;500 ml/min. For Cartrel-elementer opptil 2 bar trykk</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Robuste enkanalspumper for høye strømninger opptil 1&#xa0;500 ml/min. For Cartrel-elementer opptil 4 bar trykk</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Fullført</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Fullført. Pumpen starter på nytt...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Kunne ikke åpne filen</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Tidsavbrudd for svar fra pumpen</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Kunne ikke bruke alle innstillingene</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ugyldig filformat</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Inkompatible pumpeinnstillinger</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Opptatt: en annen lagring eller innlasting pågår</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Tilkoblingen ble brutt: ikke fullført</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Verdi utenfor området: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ikke en vanlig fil</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Ikke lagret: filen ble endret etter at den ble valgt</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Ikke lagret: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Kunne ikke åpne filen: %1</translation>
    </message>
</context>
</TS>

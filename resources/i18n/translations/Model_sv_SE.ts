<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Överspänning</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Underspänning</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Överström</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Programvara</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Motorstopp</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Övertemperatur</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Maskinvara</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Okänt</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Enheten är full</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Diskkvot överskriden</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>För stor fil</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Åtkomst nekas</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operationen inte tillåten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Skrivskyddat filsystem</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>In/ut-fel</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Filen eller katalogen finns inte</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Inte en katalog</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Är en katalog</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>För många öppna filer</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>För många öppna filer i systemet</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>För långt filnamn</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Filen existerar</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>filen tillhör en annan användare eller grupp och skulle bli din</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Spara dokument</translation>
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
        <translation>&quot;Pumpens programvaruversion&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Appens programvaruversion&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>loggen lästes inte fullständigt</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>ingen fil på den här datorn</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>pumpen har inte rapporterat sitt serienummer</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>inte en vanlig fil</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>filen ändrades efter att den valdes</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt 4-rullspump med fällbart lock, upp till 340 ml/min. Noggrann prestanda upp till medelhöga tryck</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt 6-rullspump med fällbart lock, upp till 180 ml/min. Noggrann prestanda upp till medelhöga tryck</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakt 6-rullspump med fällbart lock, upp till 170 ml/min. Noggrann prestanda upp till medelhöga tryck</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3-rullspumpar med fällbart lock, upp till 2&#xa0;000 ml/min. Tillförlitlig prestanda vid låga tryck</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3-rullspumpar med fällbart lock, upp till 1&#xa0;400 ml/min. Tillförlitlig prestanda vid låga tryck</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4-rullspumpar med fällbart lock, upp till 1&#xa0;600 ml/min. Tillförlitlig prestanda vid låga tryck</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4-rullspumpar med fällbart lock, upp till 1&#xa0;200 ml/min. Tillförlitlig prestanda vid låga tryck</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Noggrann flödesreglering upp till exakta tryckgränser över 6 bar</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6-rullspumpar med fällbart lock, upp till 580 ml/min. Tillförlitlig prestanda vid låga tryck</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8-rullspumpar med fällbart lock, upp till 300 ml/min. Tillförlitlig prestanda vid låga tryck</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Robusta enkanalspumpar för höga flöden upp till 2&#xa0;400 ml/min. För kontinuerlig slang med 1,6 mm väggtjocklek</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Robusta enkanalspumpar för höga flöden upp till 3&#xa0;500 ml/min. För kontinuerlig slang med 2,4 mm väggtjocklek</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Robusta enkanalspumpar för höga flöden upp till 3&#xa0;500 ml/min. För Cartrel-element upp till 2 bar tryck</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Robusta enkanalspumpar för höga flöden upp till 1&#xa0;500 ml/min. För Cartrel-element upp till 4 bar tryck</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Inget</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Klart. Pumpen startas om...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Det gick inte att öppna filen</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Tidsgränsen för pumpens svar överskreds</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Det gick inte att verkställa alla inställningar</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Ogiltigt filformat</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Inkompatibla pumpinställningar</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Upptagen: en annan sparning eller inläsning pågår</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Anslutningen bröts: inte slutfört</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Värdet ligger utanför intervallet: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Inte en vanlig fil</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Inte sparad: filen ändrades efter att den valdes</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Inte sparad: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Det gick inte att öppna filen: %1</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Supratensiune</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Subtensiune</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Supracurent</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Blocare</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Supratemperatură</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Necunoscut</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Nu a mai rămas spațiu pe dispozitiv</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota de disc a fost depășită</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fișier prea mare</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permisiune refuzată</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operație nepermisă</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistem de fișiere doar pentru citire</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Eroare de intrare/ieșire</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nu există fișierul sau directorul</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Nu este un director</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Este un director</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Prea multe fișiere deschise</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Prea multe fișiere deschise în sistem</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nume de fișier prea lung</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Fișierul există</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>fișierul aparține altui utilizator sau grup și ar deveni al dumneavoastră</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Salvare document</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Fișiere jurnal (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Număr de serie pompă&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Versiune software pompă&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Versiune software aplicație&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>citirea jurnalului este incompletă</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>nu este un fișier de pe acest computer</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>pompa nu și-a raportat numărul de serie</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>fișierul s-a schimbat după ce a fost ales</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Pompă compactă cu 4 role și capac rabatabil, până la 340 ml/min. Performanță precisă până la presiuni medii</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Pompă compactă cu 6 role și capac rabatabil, până la 180 ml/min. Performanță precisă până la presiuni medii</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Pompă compactă cu 6 role și capac rabatabil, până la 170 ml/min. Performanță precisă până la presiuni medii</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe cu 3 role și capac rabatabil, până la 2.000 ml/min. Performanță fiabilă la presiuni joase</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe cu 3 role și capac rabatabil, până la 1.400 ml/min. Performanță fiabilă la presiuni joase</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe cu 4 role și capac rabatabil, până la 1.600 ml/min. Performanță fiabilă la presiuni joase</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe cu 4 role și capac rabatabil, până la 1.200 ml/min. Performanță fiabilă la presiuni joase</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Control precis al debitului până la limite exacte de presiune de peste 6 bar</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe cu 6 role și capac rabatabil, până la 580 ml/min. Performanță fiabilă la presiuni joase</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe cu 8 role și capac rabatabil, până la 300 ml/min. Performanță fiabilă la presiuni joase</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Pompe robuste cu un singur canal pentru debite mari, până la 2.400 ml/min. Pentru tub continuu cu grosimea peretelui de 1,6 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Pompe robuste cu un singur canal pentru debite mari, până la 3.500 ml/min. Pentru tub continuu cu grosimea peretelui de 2,4 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Pompe robuste cu un singur canal pentru debite mari, până la 3.500 ml/min. Pentru elemente Cartrel până la 2 bar</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Pompe robuste cu un singur canal pentru debite mari, până la 1.500 ml/min. Pentru elemente Cartrel până la 4 bar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Reușit</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Reușit. Se repornește pompa...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Fișierul nu a putut fi deschis</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Timpul de răspuns al pompei a expirat</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Nu s-au putut aplica toate setările</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Format de fișier nevalid</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Setări incompatibile ale pompei</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Ocupat: o altă salvare sau încărcare este în curs</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Conexiune pierdută: nefinalizat</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Valoare în afara intervalului: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Nesalvat: fișierul s-a schimbat după ce a fost ales</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Nesalvat: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Fișierul nu a putut fi deschis: %1</translation>
    </message>
</context>
</TS>

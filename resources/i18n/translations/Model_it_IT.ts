<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Sovratensione</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Sottotensione</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Sovracorrente</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Stallo</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Sovratemperatura</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Spazio esaurito sul device</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota disco superata</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>File troppo grande</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permesso negato</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operazione non permessa</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>File system in sola lettura</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Errore di input/output</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>File o directory non esistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Non è una directory</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>È una directory</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Troppi file aperti</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Troppi file aperti nel sistema</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome del file troppo lungo</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>File già esistente</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>il file appartiene a un altro utente o gruppo e diventerebbe suo</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Salva documento</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>File di registro (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Numero di serie della pompa&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Versione software della pompa&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Versione software dell&apos;applicazione&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>la lettura del registro è incompleta</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>non è un file su questo computer</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>la pompa non ha comunicato il suo numero di serie</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>il file è cambiato dopo essere stato scelto</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Pompa compatta a 4 rulli con coperchio ribaltabile, fino a 340 ml/min. Prestazioni precise fino a pressioni medie</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Pompa compatta a 6 rulli con coperchio ribaltabile, fino a 180 ml/min. Prestazioni precise fino a pressioni medie</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Pompa compatta a 6 rulli con coperchio ribaltabile, fino a 170 ml/min. Prestazioni precise fino a pressioni medie</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe a 3 rulli con coperchio ribaltabile, fino a 2.000 ml/min. Prestazioni affidabili a basse pressioni</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe a 3 rulli con coperchio ribaltabile, fino a 1.400 ml/min. Prestazioni affidabili a basse pressioni</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe a 4 rulli con coperchio ribaltabile, fino a 1.600 ml/min. Prestazioni affidabili a basse pressioni</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe a 4 rulli con coperchio ribaltabile, fino a 1.200 ml/min. Prestazioni affidabili a basse pressioni</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Controllo preciso della portata fino a limiti di pressione esatti oltre 6 bar</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe a 6 rulli con coperchio ribaltabile, fino a 580 ml/min. Prestazioni affidabili a basse pressioni</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>Pompe a 8 rulli con coperchio ribaltabile, fino a 300 ml/min. Prestazioni affidabili a basse pressioni</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Pompe robuste a canale singolo per portate elevate fino a 2.400 ml/min. Per tubo continuo con spessore di parete di 1,6 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Pompe robuste a canale singolo per portate elevate fino a 3.500 ml/min. Per tubo continuo con spessore di parete di 2,4 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Pompe robuste a canale singolo per portate elevate fino a 3.500 ml/min. Per elementi Cartrel fino a 2 bar di pressione</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Pompe robuste a canale singolo per portate elevate fino a 1.500 ml/min. Per elementi Cartrel fino a 4 bar di pressione</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Operazione riuscita. Riavvio della pompa in corso...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Impossibile aprire il file</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Timeout della risposta della pompa</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Impossibile applicare tutte le impostazioni</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Formato file non valido</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Impostazioni della pompa incompatibili</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Occupato: è in corso un altro salvataggio o caricamento</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Connessione persa: operazione non completata</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Valore fuori intervallo: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file normale</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Non salvato: il file è cambiato dopo essere stato scelto</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Non salvato: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
</context>
</TS>

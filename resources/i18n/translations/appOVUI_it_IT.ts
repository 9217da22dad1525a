<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Visualizza licenza%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompa</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Codice articolo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Software utilizzato</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Contratto di licenza con l&apos;utente finale</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>l&apos;interruttore di forzatura</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Marcia/Freno</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>il senso</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>la sua velocità massima</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>la velocità</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Imposta velocità</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Imposta senso di rotazione</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Senso orario</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Senso antiorario</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Simulazione guasti</translation>
    </message>
</context>
<context>
    <name>Button</name>
    <message>
        <source>MyButton</source>
        <translation>MyButton</translation>
    </message>
</context>
<context>
    <name>ControlTab</name>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Velocità fissa</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>La pompa passerà al controllo remoto e potrebbe avviarsi automaticamente.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>L&apos;ingresso remoto attivo sarà: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Corrente (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Tensione (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequenza (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Velocità fissa</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Forzatura app</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Applicato</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Marcia</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>In attesa dei valori della pompa</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>Riguarda la pompa %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Chiudi i messaggi su ciò che la perdita della connessione ha interrotto</translation>
    </message>
</context>
<context>
    <name>EditButtonGroup</name>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Between the box labels of a list, as in &quot;Acceleration, Prime speed&quot;: the language&apos;s list separator (&quot;、&quot; in Japanese and Chinese)</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Not applied: the connection was lost before the pump answered for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump had not answered, joined by the list separator</extracomment>
        <translation>Non applicato: la connessione è stata persa prima che la pompa rispondesse per %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>La velocità deve essere compresa tra i valori min. e max.</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Limite motore - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>L&apos;indirizzo deve avere la forma xxx.xxx.xxx.xxx, dove &apos;xxx&apos; è un numero da 1 a 3 cifre</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>non noto</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Stato della pompa</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Cancella guasti</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Guasti cancellati</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>File di registro (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Applicato</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Esportazione non riuscita: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Lettura del registro dalla pompa</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>In attesa del numero di serie della pompa</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>File JSON (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Il registro verrà eliminato definitivamente dalla memoria della pompa.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Risorse software</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Le versioni software di %1 e del firmware della pompa sono disponibili per il %2download qui%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioni</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Registro della pompa</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Aggiorna registro</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Esporta registro</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Cancella registro</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Configurazione della pompa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Riavvia pompa</translation>
    </message>
</context>
<context>
    <name>OVChart</name>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Actual input (Pin %1) &lt;b&gt;%2 %3&lt;/b&gt; | Resulting speed: &lt;b&gt;%4 %5&lt;/b&gt;</source>
        <translation>Ingresso effettivo (pin %1) &lt;b&gt;%2 %3&lt;/b&gt; | Velocità risultante: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Risoluzione della velocità:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Controllare l&apos;intervallo di velocità</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Controllare il numero di campioni</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>La velocità non può essere negativa e deve essere compresa tra min. e max.</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>L&apos;ingresso deve essere inferiore di almeno %1 all&apos;ingresso alto e superiore al min.</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>L&apos;ingresso deve essere superiore di almeno %1 all&apos;ingresso basso e inferiore al max.</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Velocità (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Ingresso (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Usa valore effettivo</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Inferiore</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Superiore</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, per %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Filtro di ingresso</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Numero di campioni</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Intervallo prima del filtraggio:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Intervallo dopo il filtraggio:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Valori non letti: nessuna risposta dalla pompa</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Valori non letti: la pompa ha rifiutato</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Ingresso di controllo non modificato: la pompa lo ha rifiutato</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Ingresso di controllo non modificato: nessuna risposta dalla pompa</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Guasti cancellati</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Guasti non cancellati: la pompa ha rifiutato</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Guasti non cancellati: non è stato possibile inviare la richiesta</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Guasti non cancellati: nessuna risposta dalla pompa</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Applicato e riavvio in corso</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Non applicato: l&apos;intervallo della pompa è cambiato; la pagina ora lo mostra</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Non applicato: è in corso un riavvio della pompa</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Pompa non riavviata: la pompa ha rifiutato</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Pompa non riavviata: non è stato possibile inviare la richiesta</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Riavvio della pompa non confermato: nessuna risposta dalla pompa</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Applicato</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Registro non letto: la pompa ha rifiutato</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Registro non letto: nessuna risposta dalla pompa</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Registro incompleto: «Aggiorna registro» lo rilegge</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Registro non cancellato: la pompa ha rifiutato</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Registro non cancellato: non è stato possibile inviare la richiesta</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Registro non cancellato: nessuna risposta dalla pompa</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Non applicato: la pompa ha rifiutato %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Non applicato: la pompa non ha comunicato %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Non applicato: non è stato possibile inviare la richiesta per %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Non applicato: nessuna risposta dalla pompa per %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>File pacchetto (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Errore nell&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Firmware aggiornato</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Firmware della pompa</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Sfoglia e carica un file firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Installa firmware</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Versioni non corrispondenti - il funzionamento potrebbe risentirne.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Informazioni sull&apos;applicazione</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompa</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Codice articolo</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Tipo di pompa</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Versione della pompa</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motore</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Testata della pompa</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informazioni generali</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Antiorario</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Orario</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Senso</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Forzatura app</translation>
    </message>
    <message>
        <source>%1 mA</source>
        <translation>%1 mA</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Marcia</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Freno/marcia</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Coperchio</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aperto</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Chiuso</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Adescamento</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Inattivo</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Min. %1 Max. %2</source>
        <translation>Min. %1 Max. %2</translation>
    </message>
</context>
<context>
    <name>SessionFileDialog</name>
    <message>
        <source>Save settings</source>
        <translation>Salva impostazioni</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Carica impostazioni</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Esporta registro</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Scegli un pacchetto firmware</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>«%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Applicato</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>La velocità massima di questa testata della pompa è di %1 RPM, tutte le impostazioni di velocità superiori verranno ridotte.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Ciò può riguardare gli ingressi analogici di velocità, le impostazioni di velocità fissa e la velocità di adescamento.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>L&apos;accelerazione deve essere compresa tra min. e max.</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Decelerazione</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>La decelerazione deve essere compresa tra min. e max.</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Velocità di adescamento</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>La velocità di adescamento deve essere compresa tra 0,0 e %1</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Indirizzo MAC</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maschera di sottorete</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Indirizzo del gateway</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Testata della pompa</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Non applicato</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Non inviato</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>CONNESSIONE</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>CONNESSO</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Versione software della pompa %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Inattivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>In attesa dei valori della pompa</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Vizualizați licența%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompă</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produs</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Cod produs</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Software utilizat</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Contract de licență pentru utilizatorul final</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>comutatorul de forțare</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Mers/Frână</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>sensul</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>viteza sa maximă</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>viteza</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Setare viteză</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Setare sens</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens orar</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Sens antiorar</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Simulare defecte</translation>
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
        <translation>Viteză fixă</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rețea</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>Pompa va trece acum sub comandă de la distanță și poate porni automat.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>Intrarea la distanță activă va fi: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuare</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Curent (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Tensiune (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frecvență (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Viteză fixă</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Forțare</translation>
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
        <translation>Activ</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactiv</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aplicat</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Mers</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Frână</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Se așteaptă valorile pompei</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>Privind pompa %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închidere</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Închide mesajele despre ce a întrerupt pierderea conexiunii</translation>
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
        <translation>Neaplicat: conexiunea s-a pierdut înainte ca pompa să răspundă pentru %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Editare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicare</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Viteză</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>Viteza trebuie să fie între valorile min./max.</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Limită motor - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Notă</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>Adresa trebuie să aibă forma xxx.xxx.xxx.xxx, unde „xxx” este un număr de 1-3 cifre</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>necunoscut</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Starea pompei</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Ștergere defecte</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Defecte șterse</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Comandă</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurare</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Întreținere</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Fișiere jurnal (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aplicat</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Exportul a eșuat: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Se citește jurnalul din pompă</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Se așteaptă numărul de serie al pompei</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fișiere JSON (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Jurnalul va fi șters definitiv din memoria pompei.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuare</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Resurse software</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Versiunile software %1 și firmware-ul pompei sunt disponibile pentru %2descărcare aici%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiuni</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Jurnalul pompei</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Reîmprospătare jurnal</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Export jurnal</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Ștergere jurnal</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Configurația pompei</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvare</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Încărcare</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Repornire pompă</translation>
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
        <translation>Intrare actuală (pin %1) &lt;b&gt;%2 %3&lt;/b&gt; | Viteză rezultată: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Rezoluție viteză:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Verificați intervalul de viteză</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Verificați numărul de eșantioane</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>Viteza nu poate fi negativă și trebuie să fie între valorile min./max.</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>Intrarea trebuie să fie cu %1 mai mică decât intrarea superioară și mai mare decât min.</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>Intrarea trebuie să fie cu %1 mai mare decât intrarea inferioară și mai mică decât max.</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Viteză (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Intrare (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Preia intrarea</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Valoare inferioară</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Valoare superioară</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, pentru %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Filtru de intrare</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Număr de eșantioane</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Interval înainte de filtrare:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Interval după filtrare:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Valorile nu au fost citite: niciun răspuns de la pompă</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Valorile nu au fost citite: pompa a refuzat</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Intrarea de comandă nu a fost schimbată: pompa a refuzat-o</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Intrarea de comandă nu a fost schimbată: niciun răspuns de la pompă</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Defecte șterse</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Defecte neșterse: pompa a refuzat</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Defecte neșterse: cererea nu a putut fi trimisă</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Defecte neșterse: niciun răspuns de la pompă</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Aplicat, se repornește</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Neaplicat: intervalul pompei s-a schimbat; pagina îl afișează acum</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Neaplicat: o repornire a pompei este în curs</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Pompa nu a fost repornită: pompa a refuzat</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Pompa nu a fost repornită: cererea nu a putut fi trimisă</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Repornirea pompei neconfirmată: niciun răspuns de la pompă</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aplicat</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Jurnal necitit: pompa a refuzat</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Jurnal necitit: niciun răspuns de la pompă</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Jurnal incomplet: „Reîmprospătare jurnal” îl citește din nou</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Jurnal neșters: pompa a refuzat</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Jurnal neșters: cererea nu a putut fi trimisă</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Jurnal neșters: niciun răspuns de la pompă</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Neaplicat: pompa a refuzat %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Neaplicat: pompa nu a raportat %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Neaplicat: cererea nu a putut fi trimisă pentru %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Neaplicat: niciun răspuns de la pompă pentru %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Fișiere pachet (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Eroare la actualizarea firmware-ului</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Firmware actualizat</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Firmware pompă</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Selectați și încărcați fișierul de firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Răsfoire</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Aplicare firmware</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Versiuni necorespunzătoare - funcționarea poate fi afectată.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Informații despre aplicație</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompă</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Cod produs</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Tip pompă</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Versiune pompă</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Număr de serie</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Cap de pompă</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informații generale</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Viteză</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Sens antiorar</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens orar</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Forțare</translation>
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
        <translation>Rețea</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Comandă</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Alimentare</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Putere</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Mers</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Frână</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Frână/mers</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Capac</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschis</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Închis</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatură</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Amorsare</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Inactiv</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Activă</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Inactivă</translation>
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
        <translation>Salvare setări</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Încărcare setări</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Export jurnal</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Alegeți un pachet de firmware</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>„%1” există deja. Îl înlocuiți?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Înlocuiește</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschide</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Aplicat</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>Viteza maximă a acestui cap de pompă este %1 RPM; toate setările de viteză mai mari vor fi reduse.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Acestea pot include intrările analogice de viteză, setările de viteză fixă și viteza de amorsare.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuare</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerare</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>Accelerarea trebuie să fie între valorile min./max.</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Decelerare</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>Decelerarea trebuie să fie între valorile min./max.</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Viteză de amorsare</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>Viteza de amorsare trebuie să fie între 0,0 și %1</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresă MAC</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresă IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Mască de subrețea</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Adresă gateway</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Cap de pompă</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Neaplicat</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Netrimis</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>SE CONECTEAZĂ</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>CONECTAT</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Versiunea software a pompei %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Inactiv</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activ</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Se așteaptă valorile pompei</translation>
    </message>
</context>
</TS>

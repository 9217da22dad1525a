<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Zobrazit licenci%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Čerpadlo</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Katalogové číslo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Použitý software</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Licenční smlouva s koncovým uživatelem</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>přepínač vynucení</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Chod/brzda</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>směr</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>maximální otáčky</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>otáčky</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Nastavit otáčky</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Nastavit směr</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Simulace poruch</translation>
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
        <translation>Pevné otáčky</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Síť</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>Čerpadlo nyní přejde na dálkové řízení a může se automaticky spustit.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>Aktivní vzdálený vstup bude: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Proud (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Napětí (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekvence (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Pevné otáčky</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Vynucení</translation>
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
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Použito</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Chod</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Brzda</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Čeká se na hodnoty čerpadla</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>Týká se čerpadla %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Zavřít zprávy o tom, co ztráta připojení přerušila</translation>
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
        <translation>Nepoužito, připojení bylo ztraceno dříve, než čerpadlo odpovědělo: %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Otáčky</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>Otáčky musí být v rozsahu min./max. hodnot</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Limit motoru - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Poznámka</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>Adresa musí mít tvar xxx.xxx.xxx.xxx, kde „xxx“ je jedno- až trojmístné číslo</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>neznámo</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Stav čerpadla</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Vymazat poruchy</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Poruchy vymazány</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Řízení</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Údržba</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Soubory protokolu (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Použito</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Export se nezdařil: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Načítá se protokol z čerpadla</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Čeká se na sériové číslo čerpadla</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Soubory JSON (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Protokol bude trvale odstraněn z paměti čerpadla.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Softwarové zdroje</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Verze softwaru %1 i firmwaru čerpadla si můžete %2stáhnout zde%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Protokol čerpadla</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Obnovit protokol</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportovat protokol</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Vymazat protokol</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Konfigurace čerpadla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Restartovat čerpadlo</translation>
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
        <translation>Aktuální vstup (pin %1) &lt;b&gt;%2 %3&lt;/b&gt; | Výsledné otáčky: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Rozlišení otáček:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Zkontrolujte rozsah otáček</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Zkontrolujte počet vzorků</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>Otáčky nesmí být záporné a musí být v rozsahu min./max.</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>Vstup musí být o %1 nižší než horní vstup a vyšší než min.</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>Vstup musí být o %1 vyšší než dolní vstup a nižší než max.</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Otáčky (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Vstup (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Použít aktuální</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Dolní</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Horní</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, pro %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Vstupní filtr</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Počet vzorků</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Rozsah před filtrací:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Rozsah po filtraci:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Hodnoty nenačteny: čerpadlo neodpovědělo</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Hodnoty nenačteny: čerpadlo odmítlo</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Řídicí vstup nezměněn: čerpadlo jej odmítlo</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Řídicí vstup nezměněn: čerpadlo neodpovědělo</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Poruchy vymazány</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Poruchy nevymazány: čerpadlo odmítlo</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Poruchy nevymazány: požadavek nelze odeslat</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Poruchy nevymazány: čerpadlo neodpovědělo</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Použito, restartuje se</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Nepoužito: čerpadlo mezitím změnilo rozsah; stránka jej nyní zobrazuje</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Nepoužito: probíhá restart čerpadla</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Čerpadlo nerestartováno: čerpadlo odmítlo</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Čerpadlo nerestartováno: požadavek nelze odeslat</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Restart čerpadla nepotvrzen: čerpadlo neodpovědělo</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Použito</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Protokol nenačten: čerpadlo odmítlo</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Protokol nenačten: čerpadlo neodpovědělo</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Protokol je neúplný: „Obnovit protokol“ jej načte znovu</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Protokol nevymazán: čerpadlo odmítlo</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Protokol nevymazán: požadavek nelze odeslat</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Protokol nevymazán: čerpadlo neodpovědělo</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Nepoužito, čerpadlo odmítlo: %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Nepoužito, čerpadlo zatím nehlásilo: %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Nepoužito, požadavek nelze odeslat: %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Nepoužito, čerpadlo neodpovědělo: %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Soubory balíčků (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Chyba aktualizace firmwaru</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Firmware aktualizován</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Firmware čerpadla</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Vyberte a nahrajte soubor firmwaru</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Nahrát firmware</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Nesoulad verzí – funkčnost může být omezena.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Informace o aplikaci</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Čerpadlo</translation>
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
        <translation>Katalogové číslo</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Typ čerpadla</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Verze čerpadla</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Čerpací hlava</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Obecné informace</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Otáčky</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Doleva</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Doprava</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Vynucení</translation>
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
        <translation>Síť</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Řízení</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Napájení</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Příkon</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Chod</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Brzda</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Brzda/chod</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Kryt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřený</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zavřený</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Teplota</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Plnění</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Aktivní</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Neaktivní</translation>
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
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Načíst nastavení</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportovat protokol</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Vybrat balíček firmwaru</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>„%1“ již existuje. Nahradit?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Použito</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>Maximální otáčky této čerpací hlavy jsou %1 RPM, všechna vyšší nastavení otáček budou snížena.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>To se může týkat analogových vstupů otáček, nastavení pevných otáček a otáček plnění.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Zrychlení</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>Zrychlení musí být v rozsahu min./max.</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Zpomalení</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>Zpomalení musí být v rozsahu min./max.</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Otáčky plnění</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>Otáčky plnění musí být v rozsahu 0,0 až %1</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresa MAC</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresa IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podsítě</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Adresa brány</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Čerpací hlava</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Nepoužito</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Neodesláno</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>PŘIPOJOVÁNÍ</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>PŘIPOJENO</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Verze softwaru čerpadla %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Neaktivní</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktivní</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Čeká se na hodnoty čerpadla</translation>
    </message>
</context>
</TS>

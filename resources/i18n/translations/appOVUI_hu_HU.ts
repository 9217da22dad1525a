<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Licenc megtekintése%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Szivattyú</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Termék</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Cikkszám</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Felhasznált szoftverek</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Végfelhasználói licencszerződés</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>felülbírálási kapcsoló</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Üzem/fék</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>irány</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>maximális sebesség</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>sebesség</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Sebesség beállítása</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Irány beállítása</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Hibaszimuláció</translation>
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
        <translation>Fix sebesség</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Hálózat</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>A szivattyú most távvezérlésre vált, és automatikusan elindulhat.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>Az aktív távoli bemenet ez lesz: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Áram (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Feszültség (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekvencia (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Fix sebesség</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Felülbírálás</translation>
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
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Alkalmazva</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Üzem</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Fék</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Várakozás a szivattyú értékeire</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>A(z) %1 szivattyúra vonatkozik:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Az elveszett kapcsolat miatt félbemaradt műveletekről szóló üzenetek bezárása</translation>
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
        <translation>Nincs alkalmazva, a kapcsolat megszakadt, mielőtt a szivattyú válaszolt: %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>A sebességnek a min./max. értékek között kell lennie</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Motorkorlát - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Megjegyzés</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>A cím formátuma xxx.xxx.xxx.xxx legyen, ahol az „xxx” egy 1–3 jegyű szám</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>nem ismert</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Szivattyú állapota</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Hibák törlése</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Hibák törölve</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Vezérlés</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Beállítás</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Karbantartás</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Naplófájlok (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Alkalmazva</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Az exportálás nem sikerült: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>A napló olvasása a szivattyúból</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Várakozás a szivattyú sorozatszámára</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-fájlok (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>A napló véglegesen törlődik a szivattyú memóriájából.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Szoftverforrások</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Az %1 szoftver és a szivattyú firmware-ének verziói %2innen tölthetők le%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Verziók</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Szivattyúnapló</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Napló frissítése</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Napló exportálása</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Napló törlése</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Szivattyú-konfiguráció</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Betöltés</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Szivattyú újraindítása</translation>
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
        <translation>Aktuális bemenet (%1. érintkező) &lt;b&gt;%2 %3&lt;/b&gt; | Eredő sebesség: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Sebességfelbontás:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Ellenőrizze a sebességtartományt</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Ellenőrizze a mintaszámot</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>A sebesség nem lehet negatív, és a min./max. értékek között kell lennie</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>A bemenetnek %1 értékkel kisebbnek kell lennie a felső bemenetnél, és nagyobbnak a minimumnál</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>A bemenetnek %1 értékkel nagyobbnak kell lennie az alsó bemenetnél, és kisebbnek a maximumnál</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Sebesség (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Bemenet (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Mért érték átvétele</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Alsó</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Felső</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, ide: %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Bemeneti szűrő</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Mintaszám</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Szűrés előtti tartomány:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Szűrés utáni tartomány:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Az értékek beolvasása sikertelen: a szivattyú nem válaszolt</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Az értékek beolvasása sikertelen: a szivattyú elutasította</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>A vezérlőbemenet nem változott: a szivattyú elutasította</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>A vezérlőbemenet nem változott: nem érkezett válasz a szivattyútól</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Hibák törölve</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>A hibák nincsenek törölve: a szivattyú elutasította</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>A hibák nincsenek törölve: a kérést nem sikerült elküldeni</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>A hibák nincsenek törölve: nem érkezett válasz a szivattyútól</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Alkalmazva, újraindítás</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Nincs alkalmazva: a szivattyú tartománya megváltozott; az oldal most azt mutatja</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Nincs alkalmazva: a szivattyú újraindítása folyamatban van</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>A szivattyú nem indult újra: a szivattyú elutasította</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>A szivattyú nem indult újra: a kérést nem sikerült elküldeni</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>A szivattyú újraindítása nincs megerősítve: nem érkezett válasz a szivattyútól</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Alkalmazva</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>A napló nincs beolvasva: a szivattyú elutasította</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>A napló nincs beolvasva: nem érkezett válasz a szivattyútól</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>A napló hiányos: a „Napló frissítése” újra beolvassa</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>A napló nincs törölve: a szivattyú elutasította</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>A napló nincs törölve: a kérést nem sikerült elküldeni</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>A napló nincs törölve: nem érkezett válasz a szivattyútól</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Nincs alkalmazva, a szivattyú elutasította: %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Nincs alkalmazva, a szivattyú nem jelentette: %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Nincs alkalmazva, a kérést nem sikerült elküldeni: %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Nincs alkalmazva, nem érkezett válasz a szivattyútól: %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Csomagfájlok (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Firmware-frissítési hiba</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Firmware frissítve</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Szivattyú firmware</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Válassza ki és töltse fel a firmware-fájlt</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Firmware telepítése</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Verzióeltérés – egyes funkciók hibásan működhetnek.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Alkalmazásadatok</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Szivattyú</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Cikkszám</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Szivattyú típusa</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Szivattyú verziója</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Szivattyúfej</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Általános információk</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Felülbírálás</translation>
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
        <translation>Hálózat</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Vezérlés</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Tápellátás</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Teljesítmény</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Üzem</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Fék</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Fék/üzem</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Fedél</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Nyitva</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zárva</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Aktív</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Inaktív</translation>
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
        <translation>Beállítások mentése</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Beállítások betöltése</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Napló exportálása</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Firmware-csomag kiválasztása</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>„%1” már létezik. Lecseréli?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Alkalmazva</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>Ennek a szivattyúfejnek a legnagyobb sebessége %1 RPM; minden ennél nagyobb sebességbeállítás csökkentve lesz.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Ez érintheti az analóg sebességbemeneteket, a fix sebesség beállításait és a feltöltési sebességet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Gyorsítás</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>A gyorsításnak a min./max. értékek között kell lennie</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Lassítás</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>A lassításnak a min./max. értékek között kell lennie</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Feltöltési sebesség</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>A feltöltési sebességnek 0,0 és %1 között kell lennie</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-cím</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Alhálózati maszk</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Átjáró címe</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Szivattyúfej</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Nincs alkalmazva</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Nincs elküldve</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>CSATLAKOZÁS</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>CSATLAKOZVA</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Szivattyú szoftververziója: %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Inaktív</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktív</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Várakozás a szivattyú értékeire</translation>
    </message>
</context>
</TS>

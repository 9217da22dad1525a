<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Ver licencia%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Software utilizado</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Contrato de licencia de usuario final</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>el interruptor de forzado</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Marcha/Freno</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>el sentido</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>su velocidad máxima</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>la velocidad</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Ajustar velocidad</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Ajustar sentido de giro</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sentido horario</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Sentido antihorario</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Simulación de fallos</translation>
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
        <translation>Velocidad fija</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>La bomba pasará a control remoto y puede ponerse en marcha automáticamente.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>La entrada remota activa será: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Corriente (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Tensión (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frecuencia (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Velocidad fija</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Forzado app</translation>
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
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Marcha</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Esperando los valores de la bomba</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>Sobre la bomba %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Cerrar los mensajes sobre lo que interrumpió la pérdida de conexión</translation>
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
        <translation>No aplicado: se perdió la conexión antes de que la bomba respondiera para %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>La velocidad debe estar entre los valores mín. y máx.</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Límite del motor - %1</translation>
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
        <translation>La dirección debe tener la forma xxx.xxx.xxx.xxx, donde «xxx» es un número de 1 a 3 cifras</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>desconocido</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Estado de la bomba</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Borrar fallos</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Fallos borrados</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Archivos de registro (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Error al exportar: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Leyendo el registro de la bomba</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Esperando el número de serie de la bomba</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Archivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>El registro se borrará de forma permanente de la memoria de la bomba.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Recursos de software</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Las versiones de software de %1 y del firmware de la bomba están disponibles para %2descargar aquí%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Registro de la bomba</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Actualizar registro</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Borrar registro</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Configuración de la bomba</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Reiniciar bomba</translation>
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
        <translation>Entrada real (pin %1) &lt;b&gt;%2 %3&lt;/b&gt; | Velocidad resultante: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Resolución de velocidad:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Compruebe el rango de velocidad</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Compruebe el número de muestras</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>La velocidad no puede ser negativa y debe estar entre mín. y máx.</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>La entrada debe ser al menos %1 menor que la entrada alta y mayor que el mín.</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>La entrada debe ser al menos %1 mayor que la entrada baja y menor que el máx.</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Velocidad (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Entrada (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Usar valor real</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Inferior</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Superior</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, para %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Filtro de entrada</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Número de muestras</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Rango antes del filtrado:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Rango después del filtrado:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Valores no leídos: sin respuesta de la bomba</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Valores no leídos: la bomba rechazó la lectura</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Entrada de control no cambiada: la bomba la rechazó</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Entrada de control no cambiada: sin respuesta de la bomba</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Fallos borrados</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Fallos no borrados: la bomba lo rechazó</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Fallos no borrados: no se pudo enviar la solicitud</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Fallos no borrados: sin respuesta de la bomba</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Aplicado y reiniciando</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>No aplicado: el rango de la bomba ha cambiado; la página lo muestra ahora</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>No aplicado: hay un reinicio de la bomba en curso</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Bomba no reiniciada: la bomba lo rechazó</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Bomba no reiniciada: no se pudo enviar la solicitud</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Reinicio de la bomba no confirmado: sin respuesta de la bomba</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Registro no leído: la bomba lo rechazó</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Registro no leído: sin respuesta de la bomba</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Registro incompleto: «Actualizar registro» lo vuelve a leer</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Registro no borrado: la bomba lo rechazó</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Registro no borrado: no se pudo enviar la solicitud</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Registro no borrado: sin respuesta de la bomba</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>No aplicado: la bomba rechazó %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>No aplicado: la bomba no ha notificado %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>No aplicado: no se pudo enviar la solicitud para %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>No aplicado: sin respuesta de la bomba para %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Archivos de paquete (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Error al actualizar el firmware</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Firmware actualizado</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Firmware de la bomba</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Buscar y cargar un archivo de firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Instalar firmware</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Las versiones no coinciden - el funcionamiento puede verse afectado.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Información de la aplicación</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Bomba</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Referencia</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Tipo de bomba</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Versión de la bomba</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Cabezal de bomba</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Información general</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Antihorario</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Forzado app</translation>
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
        <translation>Red</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Alimentación</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Marcha</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Freno</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Freno/marcha</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Cubierta</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abierta</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrada</translation>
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
        <translation>Cebado</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Inactivo</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Min. %1 Max. %2</source>
        <translation>Mín. %1 Máx. %2</translation>
    </message>
</context>
<context>
    <name>SessionFileDialog</name>
    <message>
        <source>Save settings</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Cargar configuración</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportar registro</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Elegir un paquete de firmware</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>«%1» ya existe. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Aplicado</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>La velocidad máxima de este cabezal de bomba es de %1 RPM, todos los ajustes de velocidad superiores se reducirán.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Esto puede incluir las entradas analógicas de velocidad, los ajustes de velocidad fija y la velocidad de cebado.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>La aceleración debe estar entre mín. y máx.</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Deceleración</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>La deceleración debe estar entre mín. y máx.</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Velocidad de cebado</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>La velocidad de cebado debe estar entre 0,0 y %1</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Dirección de la puerta de enlace</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Cabezal de bomba</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>No aplicado</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>No enviado</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>CONECTANDO</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>CONECTADO</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Versión del software de la bomba %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Esperando los valores de la bomba</translation>
    </message>
</context>
</TS>

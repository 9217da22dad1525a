<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Sobretensión</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Subtensión</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Sobrecorriente</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Sobretemperatura</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>No queda espacio en el dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Se ha excedido la cuota de disco</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichero demasiado grande</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operación no permitida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de ficheros de sólo lectura</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Error de entrada/salida</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el fichero o el directorio</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es un directorio</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Es un directorio</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Demasiados ficheros abiertos</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Demasiados ficheros abiertos en el sistema</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nombre de fichero demasiado largo</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>El fichero ya existe</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>el archivo pertenece a otro usuario o grupo y pasaría a ser suyo</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Guardar documento</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Archivos de registro (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Número de serie de la bomba&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Versión del software de la bomba&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Versión del software de la aplicación&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>la lectura del registro está incompleta</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>no es un archivo de este equipo</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>la bomba no ha notificado su número de serie</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>el archivo cambió después de elegirlo</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Bomba compacta de 4 rodillos con tapa abatible, hasta 340 ml/min. Rendimiento preciso hasta presiones medias</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Bomba compacta de 6 rodillos con tapa abatible, hasta 180 ml/min. Rendimiento preciso hasta presiones medias</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Bomba compacta de 6 rodillos con tapa abatible, hasta 170 ml/min. Rendimiento preciso hasta presiones medias</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 3 rodillos con tapa abatible, hasta 2000 ml/min. Rendimiento fiable a bajas presiones</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 3 rodillos con tapa abatible, hasta 1400 ml/min. Rendimiento fiable a bajas presiones</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 4 rodillos con tapa abatible, hasta 1600 ml/min. Rendimiento fiable a bajas presiones</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 4 rodillos con tapa abatible, hasta 1200 ml/min. Rendimiento fiable a bajas presiones</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Control preciso del caudal hasta límites de presión exactos de más de 6 bar</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 6 rodillos con tapa abatible, hasta 580 ml/min. Rendimiento fiable a bajas presiones</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 8 rodillos con tapa abatible, hasta 300 ml/min. Rendimiento fiable a bajas presiones</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Bombas robustas de un solo canal para caudales altos de hasta 2400 ml/min. Para tubo continuo con un espesor de pared de 1,6 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Bombas robustas de un solo canal para caudales altos de hasta 3500 ml/min. Para tubo continuo con un espesor de pared de 2,4 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Bombas robustas de un solo canal para caudales altos de hasta 3500 ml/min. Para elementos Cartrel de hasta 2 bar de presión</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Bombas robustas de un solo canal para caudales altos de hasta 1500 ml/min. Para elementos Cartrel de hasta 4 bar de presión</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Correcto. Reiniciando la bomba...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>No se pudo abrir el archivo</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Se agotó el tiempo de espera de respuesta de la bomba</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>No se pudieron aplicar todos los ajustes</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Formato de archivo no válido</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Ajustes de bomba incompatibles</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Ocupado: ya hay un guardado o una carga en curso</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Conexión perdida: operación no completada</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Valor fuera de rango: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>No guardado: el archivo cambió después de elegirlo</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>No se pudo abrir el archivo: %1</translation>
    </message>
</context>
</TS>

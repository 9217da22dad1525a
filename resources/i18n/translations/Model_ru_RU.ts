<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Перенапряжение</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Пониженное напряжение</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Перегрузка по току</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Сбой ПО</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Заклинивание</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Перегрев</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Сбой оборудования</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>На устройстве не осталось свободного места</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Превышена дисковая квота</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Файл слишком велик</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Отказано в доступе</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Операция не позволена</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Файловая система доступна только для чтения</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ошибка ввода/вывода</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Нет такого файла или каталога</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Это не каталог</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Это каталог</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Слишком много открытых файлов</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Слишком много открытых файлов в системе</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Слишком длинное имя файла</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>файл принадлежит другому пользователю или группе и стал бы вашим</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Сохранить документ</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Файлы журнала (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Серийный номер насоса&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Версия ПО насоса&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Версия ПО приложения&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>журнал прочитан не полностью</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>это не файл на этом компьютере</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>насос не сообщил свой серийный номер</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>файл изменился после выбора</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Компактный 4-роликовый насос с откидной крышкой, до 340 мл/мин. Точная работа до средних давлений</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Компактный 6-роликовый насос с откидной крышкой, до 180 мл/мин. Точная работа до средних давлений</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Компактный 6-роликовый насос с откидной крышкой, до 170 мл/мин. Точная работа до средних давлений</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3-роликовые насосы с откидной крышкой, до 2&#xa0;000 мл/мин. Надёжная работа при низких давлениях</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3-роликовые насосы с откидной крышкой, до 1&#xa0;400 мл/мин. Надёжная работа при низких давлениях</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4-роликовые насосы с откидной крышкой, до 1&#xa0;600 мл/мин. Надёжная работа при низких давлениях</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4-роликовые насосы с откидной крышкой, до 1&#xa0;200 мл/мин. Надёжная работа при низких давлениях</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Точное регулирование расхода до заданных пределов давления свыше 6 бар</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6-роликовые насосы с откидной крышкой, до 580 мл/мин. Надёжная работа при низких давлениях</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8-роликовые насосы с откидной крышкой, до 300 мл/мин. Надёжная работа при низких давлениях</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Прочные одноканальные насосы для больших расходов, до 2&#xa0;400 мл/мин. Для сплошной трубки с толщиной стенки 1,6 мм</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Прочные одноканальные насосы для больших расходов, до 3&#xa0;500 мл/мин. Для сплошной трубки с толщиной стенки 2,4 мм</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Прочные одноканальные насосы для больших расходов, до 3&#xa0;500 мл/мин. Для элементов Cartrel до 2 бар</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Прочные одноканальные насосы для больших расходов, до 1&#xa0;500 мл/мин. Для элементов Cartrel до 4 бар</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Успешно. Перезапуск насоса...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Не удалось открыть файл</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Истекло время ожидания ответа насоса</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Не удалось применить все настройки</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Неверный формат файла</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Несовместимые настройки насоса</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Занято: уже выполняется другое сохранение или загрузка</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Подключение потеряно: не завершено</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Значение вне диапазона: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Не является обычным файлом</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Не сохранено: файл изменился после выбора</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Не сохранено: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Не удалось открыть файл: %1</translation>
    </message>
</context>
</TS>

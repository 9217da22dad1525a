<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Просмотреть лицензию%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Изделие</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Используемое ПО</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Лицензионное соглашение с конечным пользователем</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>переключатель перехвата</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Работа/тормоз</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>направление</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>максимальная скорость</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>скорость</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Задать скорость</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Задать направление</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Имитация неисправностей</translation>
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
        <translation>Фиксированная скорость</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>Насос перейдёт под дистанционное управление и может запуститься автоматически.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>Активным удалённым входом будет: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Ток (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Напряж. (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Частота (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Фикс. скорость</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Перехват</translation>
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
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Применено</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Тормоз</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Ожидание значений насоса</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>О насосе %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Закрыть сообщения о том, что прервала потеря подключения</translation>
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
        <translation>Не применено, подключение потеряно до ответа насоса: %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>Скорость должна быть в пределах мин./макс. значений</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Предел двигателя - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Примечание</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>Адрес должен иметь вид xxx.xxx.xxx.xxx, где «xxx» — число из 1–3 цифр</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>неизвестно</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Состояние насоса</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Сбросить неисправности</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Неисправности сброшены</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Настройка</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Файлы журнала (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Применено</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Ошибка экспорта: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Чтение журнала из насоса</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Ожидание серийного номера насоса</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Файлы JSON (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Журнал будет безвозвратно удалён из памяти насоса.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Ресурсы ПО</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Версии ПО %1 и прошивки насоса можно %2скачать здесь%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Версии</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Журнал насоса</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Обновить журнал</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Очистить журнал</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Конфигурация насоса</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Перезапустить насос</translation>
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
        <translation>Фактический вход (контакт %1) &lt;b&gt;%2 %3&lt;/b&gt; | Итоговая скорость: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Разрешение по скорости:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Проверьте диапазон скорости</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Проверьте число выборок</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>Скорость не может быть отрицательной и должна быть в пределах мин./макс.</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>Вход должен быть на %1 меньше верхнего значения входа и больше минимума</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>Вход должен быть на %1 больше нижнего значения входа и меньше максимума</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Скорость (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Вход (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Взять текущее</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Нижнее значение</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Верхнее значение</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, для %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Входной фильтр</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Число выборок</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Диапазон до фильтрации:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Диапазон после фильтрации:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Значения не прочитаны: насос не ответил</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Значения не прочитаны: насос отклонил запрос</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Управляющий вход не изменён: насос отклонил запрос</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Управляющий вход не изменён: нет ответа от насоса</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Неисправности сброшены</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Неисправности не сброшены: насос отклонил запрос</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Неисправности не сброшены: не удалось отправить запрос</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Неисправности не сброшены: нет ответа от насоса</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Применено, перезапуск</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Не применено: диапазон насоса изменился; страница теперь показывает его</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Не применено: выполняется перезапуск насоса</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Насос не перезапущен: насос отклонил запрос</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Насос не перезапущен: не удалось отправить запрос</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Перезапуск насоса не подтверждён: нет ответа от насоса</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Применено</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Журнал не прочитан: насос отклонил запрос</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Журнал не прочитан: нет ответа от насоса</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Журнал неполный: «Обновить журнал» прочитает его заново</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Журнал не очищен: насос отклонил запрос</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Журнал не очищен: не удалось отправить запрос</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Журнал не очищен: нет ответа от насоса</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Не применено, насос отклонил: %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Не применено, насос не сообщил: %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Не применено, не удалось отправить запрос: %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Не применено, нет ответа от насоса: %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Файлы пакетов (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Ошибка обновления прошивки</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Прошивка обновлена</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Прошивка насоса</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Выберите и загрузите файл прошивки</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Установить прошивку</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Несоответствие версий — возможны нарушения в работе.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Сведения о приложении</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Насос</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модель</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Тип насоса</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Версия насоса</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Двигатель</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Насосная головка</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Общие сведения</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Перехват</translation>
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
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Управление</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Мощность</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Работа</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Тормоз</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Тормоз/работа</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Крышка</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыта</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Закрыта</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Заполнение</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Выкл.</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Min. %1 Max. %2</source>
        <translation>Мин. %1 Макс. %2</translation>
    </message>
</context>
<context>
    <name>SessionFileDialog</name>
    <message>
        <source>Save settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Загрузить настройки</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Выбор пакета прошивки</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>«%1» уже существует. Заменить?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Применено</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>Максимальная скорость этой насосной головки — %1 RPM; все более высокие значения скорости будут уменьшены.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Это может касаться аналоговых входов скорости, настроек фиксированной скорости и скорости заполнения.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>Ускорение должно быть в пределах мин./макс.</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Замедление</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>Замедление должно быть в пределах мин./макс.</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Скорость заполнения</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>Скорость заполнения должна быть от 0,0 до %1</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Адрес шлюза</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Насосная головка</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Не применено</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Не отправлено</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>ПОДКЛЮЧЕНИЕ</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>ПОДКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Версия ПО насоса %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Вкл.</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Ожидание значений насоса</translation>
    </message>
</context>
</TS>

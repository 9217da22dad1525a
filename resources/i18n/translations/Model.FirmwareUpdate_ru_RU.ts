<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Стирание</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Ошибка стирания</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Программирование</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Ошибка программирования</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Ошибка проверки</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Успешно</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Прошивка не загружена или насос не подключён</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Выбранный пакет прошивки недействителен.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Выбранный пакет прошивки не является обычным файлом.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Пакет прошивки загружен
Версия сборки: %1
Время сборки: %2
Модели:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Готово к обновлению</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Истекло время ожидания ответа</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Отключено</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Перезагрузка...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Выбранный файл прошивки не содержит прошивки для этой модели насоса.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Обновление прошивки не завершено: подключение потеряно до того, как насос сообщил о каком-либо ходе выполнения. Насосу может потребоваться повторное обновление.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Обновление прошивки не завершено: подключение потеряно на этапе «%1» (%2%). Насосу может потребоваться повторное обновление.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Не удалось открыть выбранный пакет прошивки.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Прошивка передана, но насос не перезапущен: он отклонил перезапуск. До перезапуска он работает на старой прошивке: «Перезапустить насос» запускает новую.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Прошивка передана, но насос не перезапущен: не удалось отправить перезапуск. До перезапуска он работает на старой прошивке: «Перезапустить насос» запускает новую.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Прошивка передана, но перезапуск не подтверждён: нет ответа от насоса. До перезапуска он работает на старой прошивке: «Перезапустить насос» запускает новую.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Настройки не загружены: выполняется перезапуск насоса.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Настройки загружены, но насос не перезапущен: не удалось отправить перезапуск. Они вступят в силу после перезапуска насоса.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Насосная головка изменена, но насос не перезапущен: не удалось отправить перезапуск. Новая насосная головка вступит в силу после перезапуска насоса.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Настройки загружены, но перезапуск не подтверждён: подключение завершилось до ответа насоса. Они вступят в силу после перезапуска насоса.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Насосная головка изменена, но перезапуск не подтверждён: подключение завершилось до ответа насоса. Новая насосная головка вступит в силу после перезапуска насоса.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Настройки загружены, но насос не перезапущен: подключение завершилось. Они вступят в силу после перезапуска насоса.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Настройки загружены, но перезапуск не подтверждён: нет ответа от насоса. Они вступят в силу после перезапуска насоса.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Насосная головка изменена, но насос не перезапущен: подключение завершилось. Новая насосная головка вступит в силу после перезапуска насоса.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Насосная головка изменена, но перезапуск не подтверждён: нет ответа от насоса. Новая насосная головка вступит в силу после перезапуска насоса.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Смена насосной головки не подтверждена: подключение завершилось до ответа насоса. Насос не перезапущен.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Перезапуск насоса не подтверждён: подключение завершилось до ответа насоса.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Настройки не загружены: подключение завершилось до отправки какой-либо настройки.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Загрузка настроек не завершена: подключение завершилось после отправки настроек, до ответа насоса; насос мог принять часть из них. Насос не перезапущен.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Загрузка настроек не завершена: подключение завершилось после того, как насос принял часть настроек. Насос не перезапущен.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Настройки не сохранены: подключение завершилось до чтения всех настроек. Файл не записан.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Настройки загружены, но насос не перезапущен: он отклонил перезапуск. Они вступят в силу после перезапуска насоса.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Насосная головка изменена, но насос не перезапущен: он отклонил перезапуск. Новая насосная головка вступит в силу после перезапуска насоса.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Прошивка передана, но перезапуск не подтверждён: подключение завершилось до ответа насоса. До перезапуска насос работает на старой прошивке.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Назад</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>设置未加载：泵正在重启。</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>设置已加载，但泵未重启：无法发送重启命令。设置将在泵重启后生效。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>泵头已更换，但泵未重启：无法发送重启命令。新泵头将在泵重启后生效。</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>设置已加载，但重启未确认：泵响应之前连接已结束。设置将在泵重启后生效。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>泵头已更换，但重启未确认：泵响应之前连接已结束。新泵头将在泵重启后生效。</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>设置已加载，但泵未重启：连接已结束。设置将在泵重启后生效。</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>设置已加载，但重启未确认：泵未响应。设置将在泵重启后生效。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>泵头已更换，但泵未重启：连接已结束。新泵头将在泵重启后生效。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>泵头已更换，但重启未确认：泵未响应。新泵头将在泵重启后生效。</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>泵头更换未确认：泵响应之前连接已结束。泵未重启。</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>泵重启未确认：泵响应之前连接已结束。</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>设置未加载：在发送任何设置之前连接已结束。</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>设置加载未完成：设置已发送，但在泵响应之前连接已结束；泵可能已接受其中部分设置。泵未重启。</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>设置加载未完成：泵已接受部分设置后连接已结束。泵未重启。</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>设置未保存：在读取全部设置之前连接已结束。未写入任何文件。</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>设置已加载，但泵未重启：泵拒绝了重启。设置将在泵重启后生效。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>泵头已更换，但泵未重启：泵拒绝了重启。新泵头将在泵重启后生效。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>固件已传输，但重启未确认：泵响应之前连接已结束。重启前泵仍运行旧固件。</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>正向</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反向</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>正在擦除</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>擦除失败</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>正在烧录</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>编程失败</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>正在校验</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>校验失败</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>固件未加载或未连接</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>所选固件包无效。</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>所选固件包不是普通文件。</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>固件包已加载
构建版本：%1
构建时间：%2
型号：
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>准备更新</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>等待响应超时</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开连接</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>正在重启...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>所选固件文件不包含适用于此泵型号的固件。</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>固件更新未完成：泵报告任何进度之前连接已断开。泵可能需要重新更新。</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>固件更新未完成：连接在“%1”阶段（%2%）断开。泵可能需要重新更新。</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>无法打开所选固件包。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>固件已传输，但泵未重启：泵拒绝了重启。重启前泵仍运行旧固件：“重启泵”可启动新固件。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>固件已传输，但泵未重启：无法发送重启命令。重启前泵仍运行旧固件：“重启泵”可启动新固件。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>固件已传输，但重启未确认：泵无应答。重启前泵仍运行旧固件：“重启泵”可启动新固件。</translation>
    </message>
</context>
</TS>

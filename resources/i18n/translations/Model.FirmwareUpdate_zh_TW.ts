<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>正在清除</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>清除失敗</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>正在燒錄</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>燒錄失敗</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>正在驗證</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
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
        <translation>韌體未載入或未連線</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>所選韌體套件無效。</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>所選韌體套件不是一般檔案。</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>韌體套件已載入
建置版本：%1
建置時間：%2
型號：
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>準備更新</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>正在更新...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>等待回應逾時</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新失敗</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>正在重新啟動...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>所選韌體檔案不包含適用於此泵浦型號的韌體。</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>韌體更新未完成：泵浦回報任何進度之前連線已中斷。泵浦可能需要重新更新。</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>韌體更新未完成：連線在「%1」階段（%2%）中斷。泵浦可能需要重新更新。</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>無法開啟所選韌體套件。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>韌體已傳輸，但泵浦未重新啟動：泵浦拒絕了重新啟動。重新啟動前泵浦仍執行舊韌體：「重新啟動泵浦」可啟動新韌體。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>韌體已傳輸，但泵浦未重新啟動：無法傳送重新啟動命令。重新啟動前泵浦仍執行舊韌體：「重新啟動泵浦」可啟動新韌體。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>韌體已傳輸，但重新啟動未確認：泵浦無回應。重新啟動前泵浦仍執行舊韌體：「重新啟動泵浦」可啟動新韌體。</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>設定未載入：泵浦正在重新啟動。</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>設定已載入，但泵浦未重新啟動：無法傳送重新啟動命令。設定將在泵浦重新啟動後生效。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>泵頭已更換，但泵浦未重新啟動：無法傳送重新啟動命令。新泵頭將在泵浦重新啟動後生效。</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>設定已載入，但重新啟動未確認：泵浦回應之前連線已結束。設定將在泵浦重新啟動後生效。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>泵頭已更換，但重新啟動未確認：泵浦回應之前連線已結束。新泵頭將在泵浦重新啟動後生效。</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>設定已載入，但泵浦未重新啟動：連線已結束。設定將在泵浦重新啟動後生效。</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>設定已載入，但重新啟動未確認：泵浦未回應。設定將在泵浦重新啟動後生效。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>泵頭已更換，但泵浦未重新啟動：連線已結束。新泵頭將在泵浦重新啟動後生效。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>泵頭已更換，但重新啟動未確認：泵浦未回應。新泵頭將在泵浦重新啟動後生效。</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>泵頭更換未確認：泵浦回應之前連線已結束。泵浦未重新啟動。</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>泵浦重新啟動未確認：泵浦回應之前連線已結束。</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>設定未載入：在傳送任何設定之前連線已結束。</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>設定載入未完成：設定已傳送，但在泵浦回應之前連線已結束；泵浦可能已接受其中部分設定。泵浦未重新啟動。</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>設定載入未完成：泵浦已接受部分設定後連線已結束。泵浦未重新啟動。</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>設定未儲存：在讀取全部設定之前連線已結束。未寫入任何檔案。</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>設定已載入，但泵浦未重新啟動：泵浦拒絕了重新啟動。設定將在泵浦重新啟動後生效。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>泵頭已更換，但泵浦未重新啟動：泵浦拒絕了重新啟動。新泵頭將在泵浦重新啟動後生效。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>韌體已傳輸，但重新啟動未確認：泵浦回應之前連線已結束。重新啟動前泵浦仍執行舊韌體。</translation>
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

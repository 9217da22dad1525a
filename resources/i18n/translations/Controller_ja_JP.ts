<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>設定は読み込まれませんでした: ポンプの再起動が進行中です。</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>設定は読み込まれましたが、ポンプは再起動されませんでした: 再起動を送信できませんでした。設定はポンプの再起動時に有効になります。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>ポンプヘッドは変更されましたが、ポンプは再起動されませんでした: 再起動を送信できませんでした。新しいポンプヘッドはポンプの再起動時に有効になります。</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>設定は読み込まれましたが、再起動は確認されていません: ポンプが応答する前に接続が終了しました。設定はポンプの再起動時に有効になります。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>ポンプヘッドは変更されましたが、再起動は確認されていません: ポンプが応答する前に接続が終了しました。新しいポンプヘッドはポンプの再起動時に有効になります。</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>設定は読み込まれましたが、ポンプは再起動されませんでした: 接続が終了しました。設定はポンプの再起動時に有効になります。</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>設定は読み込まれましたが、再起動は確認されていません: ポンプから応答がありません。設定はポンプの再起動時に有効になります。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>ポンプヘッドは変更されましたが、ポンプは再起動されませんでした: 接続が終了しました。新しいポンプヘッドはポンプの再起動時に有効になります。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>ポンプヘッドは変更されましたが、再起動は確認されていません: ポンプから応答がありません。新しいポンプヘッドはポンプの再起動時に有効になります。</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>ポンプヘッドの変更は確認されていません: ポンプが応答する前に接続が終了しました。ポンプは再起動されませんでした。</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>ポンプの再起動は確認されていません: ポンプが応答する前に接続が終了しました。</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>設定は読み込まれませんでした: 設定を送信する前に接続が終了しました。</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>設定の読み込みは完了していません: 設定の送信後、ポンプが応答する前に接続が終了しました。ポンプが一部の設定を受け入れた可能性があります。ポンプは再起動されませんでした。</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>設定の読み込みは完了していません: ポンプが一部の設定を受け入れた後に接続が終了しました。ポンプは再起動されませんでした。</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>設定は保存されませんでした: すべての設定を読み込む前に接続が終了しました。ファイルは書き込まれていません。</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>設定は読み込まれましたが、ポンプは再起動されませんでした: ポンプが再起動を拒否しました。設定はポンプの再起動時に有効になります。</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>ポンプヘッドは変更されましたが、ポンプは再起動されませんでした: ポンプが再起動を拒否しました。新しいポンプヘッドはポンプの再起動時に有効になります。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>ファームウェアは転送されましたが、再起動は確認されていません: ポンプが応答する前に接続が終了しました。再起動するまでポンプは古いファームウェアで動作します。</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>正転</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆転</translation>
    </message>
</context>
</TS>

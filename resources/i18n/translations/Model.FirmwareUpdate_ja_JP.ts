<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>消去中</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>消去に失敗しました</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>書き込み中</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>検証中</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>検証に失敗しました</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功しました</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>ファームウェアが読み込まれていないか、接続されていません</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>選択したファームウェアバンドルは無効です。</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>選択したファームウェアバンドルは通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>ファームウェアバンドルを読み込みました
ビルドバージョン: %1
ビルド日時: %2
モデル:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>更新の準備ができました</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>更新中...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>応答待ちがタイムアウトしました</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断されました</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>再起動中...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>選択したファームウェアファイルには、このポンプモデル用のファームウェアが含まれていません。</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>ファームウェア更新は完了していません: ポンプが進捗を報告する前に接続が切断されました。ポンプの更新が再度必要な場合があります。</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>ファームウェア更新は完了していません: 「%1」(%2%) の段階で接続が切断されました。ポンプの更新が再度必要な場合があります。</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>選択したファームウェアバンドルを開けませんでした。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>ファームウェアは転送されましたが、ポンプは再起動されませんでした: ポンプが再起動を拒否しました。再起動するまで古いファームウェアで動作します: 「ポンプを再起動」で新しいファームウェアが起動します。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>ファームウェアは転送されましたが、ポンプは再起動されませんでした: 再起動を送信できませんでした。再起動するまで古いファームウェアで動作します: 「ポンプを再起動」で新しいファームウェアが起動します。</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>ファームウェアは転送されましたが、再起動は確認されていません: ポンプから応答がありません。再起動するまで古いファームウェアで動作します: 「ポンプを再起動」で新しいファームウェアが起動します。</translation>
    </message>
</context>
</TS>

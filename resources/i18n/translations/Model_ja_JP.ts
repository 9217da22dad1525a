<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>過電圧</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>低電圧</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>過電流</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>ストール</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>過熱</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>ハードウェア</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>デバイスに空き領域がありません</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>ディスク使用量制限を超過しました</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>ファイルが大きすぎます</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>許可がありません</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>許可されていない操作です</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>読み込み専用ファイルシステムです</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>入力/出力エラーです</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>そのようなファイルやディレクトリはありません</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>ディレクトリではありません</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>ディレクトリです</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>ファイルを開きすぎです</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>システム中のファイルを開きすぎです</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>ファイル名が長すぎます</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>ファイルは別のユーザーまたはグループの所有で、置き換えるとあなたの所有に変わります</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>ドキュメントを保存</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>ログファイル (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;ポンプのシリアル番号&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;ポンプのソフトウェアバージョン&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;アプリのソフトウェアバージョン&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>ログの読み込みが不完全です</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>このコンピューター上のファイルではありません</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>ポンプがシリアル番号を報告していません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>選択後にファイルが変更されました</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>4ローラー、コンパクト、フリップトップ式ポンプ、最大 340 ml/min。中圧まで高精度な性能</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>6ローラー、コンパクト、フリップトップ式ポンプ、最大 180 ml/min。中圧まで高精度な性能</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>6ローラー、コンパクト、フリップトップ式ポンプ、最大 170 ml/min。中圧まで高精度な性能</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3ローラーのフリップトップ式ポンプ、最大 2,000 ml/min。低圧で安定した性能</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3ローラーのフリップトップ式ポンプ、最大 1,400 ml/min。低圧で安定した性能</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4ローラーのフリップトップ式ポンプ、最大 1,600 ml/min。低圧で安定した性能</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4ローラーのフリップトップ式ポンプ、最大 1,200 ml/min。低圧で安定した性能</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>6 bar を超える厳密な圧力制限まで正確な流量制御</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6ローラーのフリップトップ式ポンプ、最大 580 ml/min。低圧で安定した性能</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8ローラーのフリップトップ式ポンプ、最大 300 ml/min。低圧で安定した性能</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>高流量向けの耐久性に優れたシングルチャンネルポンプ、最大 2,400 ml/min。肉厚 1.6 mm の連続チューブ用</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>高流量向けの耐久性に優れたシングルチャンネルポンプ、最大 3,500 ml/min。肉厚 2.4 mm の連続チューブ用</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>高流量向けの耐久性に優れたシングルチャンネルポンプ、最大 3,500 ml/min。最大 2 bar の Cartrel エレメント用</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>高流量向けの耐久性に優れたシングルチャンネルポンプ、最大 1,500 ml/min。最大 4 bar の Cartrel エレメント用</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>成功しました</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>成功しました。ポンプを再起動しています...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>ファイルを開けませんでした</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>ポンプの応答がタイムアウトしました</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>一部の設定を適用できませんでした</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>ファイル形式が無効です</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>ポンプの設定に互換性がありません</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>処理中: 別の保存または読み込みを実行しています</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>接続が切断されました: 完了していません</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>範囲外の値: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>保存されませんでした: 選択後にファイルが変更されました</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>保存されませんでした: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>ファイルを開けませんでした: %1</translation>
    </message>
</context>
</TS>

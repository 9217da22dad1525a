<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1ライセンスを表示%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>ポンプ</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>製品</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>品番</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>使用ソフトウェア</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>エンドユーザー使用許諾契約</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>アプリ優先スイッチ</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>運転/ブレーキ</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>回転方向</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>最高速度</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>速度</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>速度設定</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>回転方向設定</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>故障シミュレーション</translation>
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
        <translation>固定速度</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>ポンプはこれからリモート制御となり、自動的に運転する場合があります。</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>有効になるリモート入力: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>電流 (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>電圧 (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>周波数 (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>固定速度</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>アプリ優先</translation>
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
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>適用しました</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>運転</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>ブレーキ</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>ポンプの値を待っています</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>ポンプ %1 について：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>接続の切断で中断された操作に関するメッセージを閉じる</translation>
    </message>
</context>
<context>
    <name>EditButtonGroup</name>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Between the box labels of a list, as in &quot;Acceleration, Prime speed&quot;: the language&apos;s list separator (&quot;、&quot; in Japanese and Chinese)</extracomment>
        <translation>、</translation>
    </message>
    <message>
        <source>Not applied: the connection was lost before the pump answered for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump had not answered, joined by the list separator</extracomment>
        <translation>適用されませんでした。ポンプが応答する前に接続が切断された項目: %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>速度は最小値～最大値の範囲内で入力してください</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>モーター上限 - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>注記</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>アドレスは xxx.xxx.xxx.xxx の形式で入力してください（「xxx」は 1～3 桁の数値）</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>ポンプの状態</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>故障をクリア</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>故障をクリアしました</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>制御</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>ログファイル (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>適用しました</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>エクスポートに失敗しました: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>ポンプからログを読み込んでいます</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>ポンプのシリアル番号を待っています</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>ログはポンプのメモリから完全に削除されます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>ソフトウェアリソース</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>%1 とポンプのファームウェアの各バージョンは%2こちらからダウンロード%3できます。</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>ポンプログ</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>ログを更新</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>ログをエクスポート</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>ログを消去</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>ポンプ設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>ポンプを再起動</translation>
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
        <translation>現在の入力 (ピン %1) &lt;b&gt;%2 %3&lt;/b&gt; | 換算速度: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;速度分解能:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>速度範囲を確認してください</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>サンプル数を確認してください</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>速度は負の値にできません。最小値～最大値の範囲内で入力してください</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>入力は上限入力より %1 以上小さく、最小値より大きくしてください</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>入力は下限入力より %1 以上大きく、最大値より小さくしてください</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>速度 (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>入力 (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>現在値を使用</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>下限</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>上限</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>入力フィルター</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>サンプル数</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>フィルター前:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>フィルター後:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>値を読み取れませんでした。ポンプから応答がありません</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>値を読み取れませんでした。ポンプが拒否しました</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>制御入力は変更されませんでした: ポンプが拒否しました</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>制御入力は変更されませんでした: ポンプから応答がありません</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>故障をクリアしました</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>故障はクリアされませんでした: ポンプが拒否しました</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>故障はクリアされませんでした: 要求を送信できませんでした</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>故障はクリアされませんでした: ポンプから応答がありません</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>適用しました。再起動中</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>適用されませんでした。ポンプの範囲が変更されていました。現在の範囲を表示しています</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>適用されませんでした。ポンプの再起動が進行中です</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>ポンプは再起動されませんでした: ポンプが拒否しました</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>ポンプは再起動されませんでした: 要求を送信できませんでした</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>ポンプの再起動は確認されていません: ポンプから応答がありません</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>適用しました</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>ログは読み込まれませんでした: ポンプが拒否しました</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>ログは読み込まれませんでした: ポンプから応答がありません</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>ログが不完全です: 「ログを更新」で再度読み込みます</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>ログは消去されませんでした: ポンプが拒否しました</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>ログは消去されませんでした: 要求を送信できませんでした</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>ログは消去されませんでした: ポンプから応答がありません</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>適用されませんでした。ポンプが拒否した項目: %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>適用されませんでした。ポンプが報告していない項目: %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>適用されませんでした。要求を送信できなかった項目: %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>適用されませんでした。ポンプから応答がなかった項目: %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>バンドル ファイル (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>ファームウェア更新エラー</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>ファームウェアを更新しました</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>ポンプのファームウェア</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>ファームウェアを選択してアップロード</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>ファームウェアを適用</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>バージョンが一致しません。機能に影響する可能性があります。</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>アプリ情報</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>ポンプ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>品番</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>ポンプ形式</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>ポンプのバージョン</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>モーター</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>ポンプヘッド</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>一般情報</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>回転方向</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>アプリ優先</translation>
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
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>制御</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>電力</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>運転</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>ブレーキ</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>ブレーキ/運転</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>カバー</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>閉</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>プライミング</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>無効</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>有効</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>無効</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Min. %1 Max. %2</source>
        <translation>最小 %1 最大 %2</translation>
    </message>
</context>
<context>
    <name>SessionFileDialog</name>
    <message>
        <source>Save settings</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>設定を読み込む</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>ログをエクスポート</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>ファームウェアバンドルを選択</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>「%1」は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>適用しました</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>このポンプヘッドの最高速度は %1 RPM です。これを超える速度設定はすべて引き下げられます。</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>これにはアナログ速度入力、固定速度の設定、プライミング速度が含まれる場合があります。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>加速は最小値～最大値の範囲内で入力してください</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>減速</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>減速は最小値～最大値の範囲内で入力してください</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>プライミング速度</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>プライミング速度は 0.0～%1 の範囲で入力してください</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>ゲートウェイアドレス</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>ポンプヘッド</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>未適用</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>未送信</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>接続完了</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>ポンプのソフトウェアバージョン %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有効</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>ポンプの値を待っています</translation>
    </message>
</context>
</TS>

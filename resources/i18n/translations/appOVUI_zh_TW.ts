<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1檢視授權%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>泵浦</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>產品</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>料號</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>使用的軟體</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>終端使用者授權合約</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>接管開關</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>運轉/制動</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>最大速度</translation>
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
        <translation>設定速度</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>設定方向</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>順時針</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>逆時針</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>故障模擬</translation>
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
        <translation>網路</translation>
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
        <translation>泵浦現在將進入遠端控制，可能會自動運轉。</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>將啟用的遠端輸入：%1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>電流 (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>電壓 (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>頻率 (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>固定速度</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>應用程式接管</translation>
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
        <translation>有效</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>已套用</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>運轉</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>制動</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>正在等待泵浦的數值</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>關於泵浦 %1：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>關閉有關連線中斷所中止作業的訊息</translation>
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
        <translation>未套用：在泵浦對 %1 作出回應之前連線已中斷</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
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
        <translation>速度必須介於最小值與最大值之間</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>馬達限值 - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>位址格式應為 xxx.xxx.xxx.xxx，其中「xxx」為 1 到 3 位數字</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>泵浦狀態</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>清除故障</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>故障已清除</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>維護</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>日誌檔案 (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>已套用</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>匯出失敗：%1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>正在從泵浦讀取日誌</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>正在等待泵浦的序號</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>日誌將從泵浦記憶體中永久刪除。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>軟體資源</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>%1 與泵浦韌體的軟體版本可%2在此下載%3。</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>泵浦日誌</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>重新整理日誌</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>匯出日誌</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>清除日誌</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>泵浦組態</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>重新啟動泵浦</translation>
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
        <translation>實際輸入 (接腳 %1) &lt;b&gt;%2 %3&lt;/b&gt; | 對應速度：&lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;速度解析度：&lt;/b&gt;%1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>請檢查速度範圍</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>請檢查取樣數</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>速度不可為負值，且必須介於最小值與最大值之間</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>輸入必須比上限輸入小 %1 以上，且大於最小值</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>輸入必須比下限輸入大 %1 以上，且小於最大值</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>速度 (%1)：</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>輸入 (%1)：</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>使用實際值</translation>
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
        <translation>輸入濾波</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>取樣數</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>濾波前範圍：</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>濾波後範圍：</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>未讀取數值：泵浦無回應</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>未讀取數值：泵浦拒絕了要求</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>控制輸入未變更：泵浦拒絕了要求</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>控制輸入未變更：泵浦未回應</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>故障已清除</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>故障未清除：泵浦拒絕了要求</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>故障未清除：無法傳送要求</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>故障未清除：泵浦未回應</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>已套用，正在重新啟動</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>未套用：泵浦的範圍已變更；頁面現在顯示該範圍</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>未套用：泵浦正在重新啟動</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>泵浦未重新啟動：泵浦拒絕了要求</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>泵浦未重新啟動：無法傳送要求</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>泵浦重新啟動未確認：泵浦未回應</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>已套用</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>日誌未讀取：泵浦拒絕了要求</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>日誌未讀取：泵浦未回應</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>日誌不完整：「重新整理日誌」可重新讀取</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>日誌未清除：泵浦拒絕了要求</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>日誌未清除：無法傳送要求</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>日誌未清除：泵浦未回應</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>未套用：泵浦拒絕了 %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>未套用：泵浦尚未回報 %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>未套用：無法傳送 %1 的要求</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>未套用：泵浦未對%1作出回應</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>韌體套件檔案 (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>韌體更新錯誤</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>韌體已更新</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>泵浦韌體</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>瀏覽並上傳韌體檔案</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>套用韌體</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>版本不符 - 功能可能受到影響。</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>應用程式資訊</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>泵浦</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>料號</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>泵浦類型</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>泵浦版本</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>馬達</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>泵頭</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>一般資訊</translation>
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
        <translation>逆時針</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>順時針</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>應用程式接管</translation>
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
        <translation>網路</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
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
        <translation>功率</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>運轉</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>制動</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>制動/運轉</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>護罩</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>灌注</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>無效</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>有效</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>無效</translation>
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
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>載入設定</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>匯出記錄</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>選擇韌體套件</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>「%1」已存在。要取代嗎?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>已套用</translation>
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
        <translation>此泵頭的最高速度為 %1 RPM，所有高於此值的速度設定都將被調降。</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>這可能包括類比速度輸入、固定速度設定和灌注速度。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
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
        <translation>加速必須介於最小值與最大值之間</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>減速</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>減速必須介於最小值與最大值之間</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>灌注速度</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>灌注速度必須介於 0.0 到 %1 之間</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC 位址</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>閘道位址</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>泵頭</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>未套用</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>未傳送</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>正在連線</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>泵浦軟體版本 %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>無效</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>有效</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>正在等待泵浦的數值</translation>
    </message>
</context>
</TS>

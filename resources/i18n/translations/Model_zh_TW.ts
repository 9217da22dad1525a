<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>過電壓</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>欠電壓</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>過電流</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>軟體</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>堵轉</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>過熱</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>硬體</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>裝置上已無多餘空間</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>磁碟配額已滿</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>檔案太大</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>拒絕不符權限的操作</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>此項操作並不被允許</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>唯讀的檔案系統</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>輸入/輸出錯誤</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>沒有此一檔案或目錄</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>並不是一個目錄</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是個目錄</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>開啟太多檔案</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>系統中太多的開啟檔案</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>檔名太長</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>檔案已存在</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>該檔案屬於其他使用者或群組，取代後將歸您所有</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>儲存文件</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>日誌檔案 (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;泵浦序號&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;泵浦軟體版本&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;應用程式軟體版本&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>日誌讀取不完整</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>不是這台電腦上的檔案</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>泵浦尚未回報其序號</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>檔案在選擇後已變更</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>4滾輪精巧型掀蓋泵浦，最高 340 ml/min。中壓以下效能精確</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>6滾輪精巧型掀蓋泵浦，最高 180 ml/min。中壓以下效能精確</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>6滾輪精巧型掀蓋泵浦，最高 170 ml/min。中壓以下效能精確</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3滾輪掀蓋泵浦，最高 2,000 ml/min。低壓下效能可靠</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3滾輪掀蓋泵浦，最高 1,400 ml/min。低壓下效能可靠</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4滾輪掀蓋泵浦，最高 1,600 ml/min。低壓下效能可靠</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4滾輪掀蓋泵浦，最高 1,200 ml/min。低壓下效能可靠</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>精確的流量控制，可達超過 6 bar 的精確壓力限制</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6滾輪掀蓋泵浦，最高 580 ml/min。低壓下效能可靠</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8滾輪掀蓋泵浦，最高 300 ml/min。低壓下效能可靠</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>耐用單通道大流量泵浦，最高 2,400 ml/min。適用於壁厚 1.6 mm 的連續軟管</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>耐用單通道大流量泵浦，最高 3,500 ml/min。適用於壁厚 2.4 mm 的連續軟管</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>耐用單通道大流量泵浦，最高 3,500 ml/min。適用於最高 2 bar 壓力的 Cartrel 元件</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>耐用單通道大流量泵浦，最高 1,500 ml/min。適用於最高 4 bar 壓力的 Cartrel 元件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>成功。正在重新啟動泵浦...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>無法開啟檔案</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>泵浦回應逾時</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>無法套用所有設定</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>檔案格式無效</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>泵浦設定不相容</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>忙碌中：另一個儲存或載入作業正在進行</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>連線已中斷：未完成</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>值超出範圍：%1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是一般檔案</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>未儲存：檔案在選擇後已變更</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>未儲存：%1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>無法開啟檔案：%1</translation>
    </message>
</context>
</TS>

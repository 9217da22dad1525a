<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Aşırı gerilim</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Düşük gerilim</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Aşırı akım</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Yazılım</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Motor kilitlenmesi</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Aşırı sıcaklık</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Donanım</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Aygıt üzerinde boş yer yok</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disk kotası aşıldı</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Dosya çok büyük</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Erişim engellendi</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>İşleme izin verilmedi</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Salt-okunur dosya sistemi</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Girdi/Çıktı hatası</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Böyle bir dosya ya da dizin yok</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Bir dizin değil</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Bir dizin</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Çok fazla açık dosya var</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Sistemde çok fazla açık dosya var</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Dosya ismi çok uzun</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Dosya var</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>dosya başka bir kullanıcıya veya gruba ait ve sizin olurdu</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Belgeyi kaydet</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Günlük dosyaları (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Pompa seri numarası&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Pompa yazılım sürümü&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Uygulama yazılım sürümü&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>günlük eksik okundu</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>bu bilgisayardaki bir dosya değil</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>pompa seri numarasını bildirmedi</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>dosya seçildikten sonra değişti</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>4 makaralı, kompakt, açılır kapaklı pompa, en fazla 340 ml/dk. Orta basınçlara kadar hassas performans</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>6 makaralı, kompakt, açılır kapaklı pompa, en fazla 180 ml/dk. Orta basınçlara kadar hassas performans</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>6 makaralı, kompakt, açılır kapaklı pompa, en fazla 170 ml/dk. Orta basınçlara kadar hassas performans</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3 makaralı, açılır kapaklı pompalar, en fazla 2.000 ml/dk. Düşük basınçlarda güvenilir performans</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3 makaralı, açılır kapaklı pompalar, en fazla 1.400 ml/dk. Düşük basınçlarda güvenilir performans</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4 makaralı, açılır kapaklı pompalar, en fazla 1.600 ml/dk. Düşük basınçlarda güvenilir performans</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4 makaralı, açılır kapaklı pompalar, en fazla 1.200 ml/dk. Düşük basınçlarda güvenilir performans</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>6 barın üzerindeki hassas basınç sınırlarına kadar doğru akış kontrolü</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6 makaralı, açılır kapaklı pompalar, en fazla 580 ml/dk. Düşük basınçlarda güvenilir performans</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8 makaralı, açılır kapaklı pompalar, en fazla 300 ml/dk. Düşük basınçlarda güvenilir performans</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Yüksek akışlar için dayanıklı, tek kanallı pompalar, en fazla 2.400 ml/dk. 1,6 mm et kalınlığında sürekli hortum için</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Yüksek akışlar için dayanıklı, tek kanallı pompalar, en fazla 3.500 ml/dk. 2,4 mm et kalınlığında sürekli hortum için</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Yüksek akışlar için dayanıklı, tek kanallı pompalar, en fazla 3.500 ml/dk. 2 bar basınca kadar Cartrel elemanları için</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Yüksek akışlar için dayanıklı, tek kanallı pompalar, en fazla 1.500 ml/dk. 4 bar basınca kadar Cartrel elemanları için</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Başarılı. Pompa yeniden başlatılıyor...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Dosya açılamadı</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Pompa yanıt zaman aşımı</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Tüm ayarlar uygulanamadı</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Geçersiz dosya biçimi</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Uyumsuz pompa ayarları</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Meşgul: başka bir kaydetme veya yükleme işlemi sürüyor</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Bağlantı kesildi: tamamlanmadı</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Değer aralık dışında: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Normal bir dosya değil</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Kaydedilmedi: dosya seçildikten sonra değişti</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Kaydedilmedi: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Dosya açılamadı: %1</translation>
    </message>
</context>
</TS>

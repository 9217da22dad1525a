<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Lisansı görüntüle%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompa</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Ürün</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Parça numarası</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Kullanılan yazılımlar</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Son kullanıcı lisans sözleşmesi</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>öncelik anahtarı</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Çalışma/fren</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>yön</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>azami hız</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>hız</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Hızı ayarla</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Yönü ayarla</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Saat yönünde</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Saat yönü tersine</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Arıza simülasyonu</translation>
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
        <translation>Sabit hız</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>Pompa şimdi uzaktan kontrole geçecek ve otomatik olarak çalışabilir.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>Etkin uzak giriş şu olacak: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Akım (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Gerilim (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekans (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Sabit hız</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Uyg. önceliği</translation>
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
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Pasif</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Uygulandı</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Fren</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Pompanın değerleri bekleniyor</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>%1 numaralı pompa hakkında:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Kesilen bağlantının yarıda bıraktıkları hakkındaki mesajları kapat</translation>
    </message>
</context>
<context>
    <name>EditButtonGroup</name>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Between the box labels of a list, as in &quot;Acceleration, Prime speed&quot;: the language&apos;s list separator (&quot;、&quot; in Japanese and Chinese)</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Not applied: the connection was lost before the pump answered for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump had not answered, joined by the list separator</extracomment>
        <translation>Uygulanmadı, pompa yanıt vermeden bağlantı kesildi: %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>Hız, min./maks. değerler arasında olmalıdır</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Motor sınırı - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Not</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>Adres xxx.xxx.xxx.xxx biçiminde olmalıdır; burada &apos;xxx&apos; 1-3 basamaklı bir sayıdır</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>bilinmiyor</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Pompa durumu</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Arızaları temizle</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Arızalar temizlendi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Günlük dosyaları (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Uygulandı</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Dışa aktarma başarısız: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Günlük pompadan okunuyor</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Pompanın seri numarası bekleniyor</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON dosyaları (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Günlük, pompa belleğinden kalıcı olarak silinecek.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Yazılım kaynakları</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>%1 yazılımının ve pompa donanım yazılımının sürümlerini %2buradan indirebilirsiniz%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Sürümler</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Pompa günlüğü</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Günlüğü yenile</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Günlüğü dışa aktar</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Günlüğü temizle</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Pompa yapılandırması</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Pompayı yeniden başlat</translation>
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
        <translation>Mevcut giriş (Pin %1) &lt;b&gt;%2 %3&lt;/b&gt; | Sonuç hız: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Hız çözünürlüğü:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Hız aralığını kontrol edin</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Örnek sayısını kontrol edin</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>Hız negatif olamaz ve min./maks. değerler arasında olmalıdır</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>Giriş, üst girişten %1 küçük ve min. değerden büyük olmalıdır</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>Giriş, alt girişten %1 büyük ve maks. değerden küçük olmalıdır</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Hız (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Giriş (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Mevcut değeri kullan</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Alt</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Üst</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, %2 için</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Giriş filtresi</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Örnek sayısı</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Filtreleme öncesi aralık:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Filtreleme sonrası aralık:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Değerler okunamadı: pompadan yanıt yok</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Değerler okunamadı: pompa reddetti</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Kontrol girişi değiştirilmedi: pompa reddetti</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Kontrol girişi değiştirilmedi: pompadan yanıt gelmedi</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Arızalar temizlendi</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Arızalar temizlenmedi: pompa reddetti</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Arızalar temizlenmedi: istek gönderilemedi</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Arızalar temizlenmedi: pompadan yanıt gelmedi</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Uygulandı, yeniden başlatılıyor</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Uygulanmadı: pompanın aralığı değişti; sayfa şimdi onu gösteriyor</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Uygulanmadı: pompa yeniden başlatılıyor</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Pompa yeniden başlatılmadı: pompa reddetti</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Pompa yeniden başlatılmadı: istek gönderilemedi</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Pompanın yeniden başlatılması onaylanmadı: pompadan yanıt gelmedi</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Uygulandı</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Günlük okunmadı: pompa reddetti</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Günlük okunmadı: pompadan yanıt gelmedi</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Günlük eksik: “Günlüğü yenile” günlüğü yeniden okur</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Günlük temizlenmedi: pompa reddetti</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Günlük temizlenmedi: istek gönderilemedi</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Günlük temizlenmedi: pompadan yanıt gelmedi</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Uygulanmadı, pompa reddetti: %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Uygulanmadı, pompa bildirmedi: %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Uygulanmadı, istek gönderilemedi: %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Uygulanmadı, pompadan yanıt gelmedi: %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Paket dosyaları (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Donanım yazılımı güncelleme hatası</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Donanım yazılımı güncellendi</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Pompa donanım yazılımı</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Donanım yazılımı dosyasını seçip yükleyin</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Donanım yazılımını uygula</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Sürüm uyuşmazlığı - işlevler etkilenebilir.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Uygulama bilgileri</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompa</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Parça numarası</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Pompa tipi</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Pompa sürümü</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Pompa kafası</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Genel bilgiler</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Saat yönü tersine</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Saat yönünde</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Uyg. önceliği</translation>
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
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontrol</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Besleme</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Güç</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Çalışma</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Fren</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Fren/çalışma</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Kapak</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Doldurma</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Pasif</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Aktif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Pasif</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Min. %1 Max. %2</source>
        <translation>Min. %1 Maks. %2</translation>
    </message>
</context>
<context>
    <name>SessionFileDialog</name>
    <message>
        <source>Save settings</source>
        <translation>Ayarları kaydet</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Ayarları yükle</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Günlüğü dışa aktar</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Bir donanım yazılımı paketi seçin</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>&quot;%1&quot; zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Uygulandı</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>Bu pompa kafasının maksimum hızı %1 RPM&apos;dir; bundan yüksek tüm hız ayarları düşürülecektir.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Bu, analog hız girişlerini, sabit hız ayarlarını ve doldurma hızını içerebilir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Hızlanma</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>Hızlanma min./maks. değerler arasında olmalıdır</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Yavaşlama</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>Yavaşlama min./maks. değerler arasında olmalıdır</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Doldurma hızı</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>Doldurma hızı 0,0 ile %1 arasında olmalıdır</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC adresi</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Alt ağ maskesi</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Ağ geçidi adresi</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Pompa kafası</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Uygulanmadı</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Gönderilmedi</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>BAĞLANIYOR</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>BAĞLANDI</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Pompa yazılım sürümü %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Pasif</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktif</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Pompanın değerleri bekleniyor</translation>
    </message>
</context>
</TS>

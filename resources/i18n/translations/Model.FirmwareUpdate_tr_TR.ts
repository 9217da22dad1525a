<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Siliniyor</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Silme başarısız</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programlanıyor</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Programlama başarısız</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Doğrulanıyor</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Doğrulama başarısız</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Başarısız</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Donanım yazılımı yüklenmedi veya bağlantı yok</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Seçilen donanım yazılımı paketi geçersiz.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Seçilen donanım yazılımı paketi normal bir dosya değil.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Donanım yazılımı paketi yüklendi
Derleme sürümü: %1
Derleme zamanı: %2
Modeller:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Güncellemeye hazır</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Güncelleniyor...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Yanıt beklenirken zaman aşımı</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Bağlantı kesildi</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Güncelleme başarısız</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Yeniden başlatılıyor...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Seçilen donanım yazılımı dosyası bu pompa modeli için donanım yazılımı içermiyor.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Donanım yazılımı güncellemesi tamamlanmadı: pompa herhangi bir ilerleme bildirmeden bağlantı kesildi. Pompanın yeniden güncellenmesi gerekebilir.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Donanım yazılımı güncellemesi tamamlanmadı: bağlantı “%1” aşamasında (%%2) kesildi. Pompanın yeniden güncellenmesi gerekebilir.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Seçilen donanım yazılımı paketi açılamadı.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Donanım yazılımı aktarıldı, ancak pompa yeniden başlatılmadı: pompa yeniden başlatmayı reddetti. Yeniden başlayana kadar eski donanım yazılımıyla çalışır: &quot;Pompayı yeniden başlat&quot; yenisini başlatır.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Donanım yazılımı aktarıldı, ancak pompa yeniden başlatılmadı: yeniden başlatma gönderilemedi. Yeniden başlayana kadar eski donanım yazılımıyla çalışır: &quot;Pompayı yeniden başlat&quot; yenisini başlatır.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Donanım yazılımı aktarıldı, ancak yeniden başlatma onaylanmadı: pompadan yanıt yok. Yeniden başlayana kadar eski donanım yazılımıyla çalışır: &quot;Pompayı yeniden başlat&quot; yenisini başlatır.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Ayarlar yüklenmedi: pompa yeniden başlatılıyor.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Ayarlar yüklendi, ancak pompa yeniden başlatılmadı: yeniden başlatma gönderilemedi. Ayarlar pompa yeniden başladığında geçerli olur.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Pompa kafası değiştirildi, ancak pompa yeniden başlatılmadı: yeniden başlatma gönderilemedi. Yeni pompa kafası pompa yeniden başladığında geçerli olur.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Ayarlar yüklendi, ancak yeniden başlatma onaylanmadı: pompa yanıt vermeden bağlantı sona erdi. Ayarlar pompa yeniden başladığında geçerli olur.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Pompa kafası değiştirildi, ancak yeniden başlatma onaylanmadı: pompa yanıt vermeden bağlantı sona erdi. Yeni pompa kafası pompa yeniden başladığında geçerli olur.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Ayarlar yüklendi, ancak pompa yeniden başlatılmadı: bağlantı sona erdi. Ayarlar pompa yeniden başladığında geçerli olur.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Ayarlar yüklendi, ancak yeniden başlatma onaylanmadı: pompadan yanıt gelmedi. Ayarlar pompa yeniden başladığında geçerli olur.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Pompa kafası değiştirildi, ancak pompa yeniden başlatılmadı: bağlantı sona erdi. Yeni pompa kafası pompa yeniden başladığında geçerli olur.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Pompa kafası değiştirildi, ancak yeniden başlatma onaylanmadı: pompadan yanıt gelmedi. Yeni pompa kafası pompa yeniden başladığında geçerli olur.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Pompa kafası değişikliği onaylanmadı: pompa yanıt vermeden bağlantı sona erdi. Pompa yeniden başlatılmadı.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Pompanın yeniden başlatılması onaylanmadı: pompa yanıt vermeden bağlantı sona erdi.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Ayarlar yüklenmedi: hiçbir ayar gönderilmeden bağlantı sona erdi.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Ayarların yüklenmesi tamamlanmadı: ayarlar gönderildikten sonra, pompa yanıt vermeden bağlantı sona erdi; pompa bazılarını almış olabilir. Pompa yeniden başlatılmadı.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Ayarların yüklenmesi tamamlanmadı: pompa ayarların bir kısmını aldıktan sonra bağlantı sona erdi. Pompa yeniden başlatılmadı.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Ayarlar kaydedilmedi: tüm ayarlar okunmadan bağlantı sona erdi. Hiçbir dosya yazılmadı.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Ayarlar yüklendi, ancak pompa yeniden başlatılmadı: pompa yeniden başlatmayı reddetti. Ayarlar pompa yeniden başladığında geçerli olur.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Pompa kafası değiştirildi, ancak pompa yeniden başlatılmadı: pompa yeniden başlatmayı reddetti. Yeni pompa kafası pompa yeniden başladığında geçerli olur.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Donanım yazılımı aktarıldı, ancak yeniden başlatma onaylanmadı: pompa yanıt vermeden bağlantı sona erdi. Pompa yeniden başlayana kadar eski donanım yazılımıyla çalışır.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Geri</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Sobretensão</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Subtensão</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Sobrecorrente</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Travamento</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Superaquecimento</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Desconhecida</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Não há espaço disponível no dispositivo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Cota da disco excedida</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Arquivo muito grande</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operação não permitida</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Sistema de arquivos somente para leitura</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erro de entrada/saída</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou diretório inexistente</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Não é um diretório</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>É um diretório</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Muitos arquivos abertos</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Muitos arquivos abertos no sistema</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nome de arquivo muito longo</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Arquivo existe</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>o arquivo pertence a outro usuário ou grupo e passaria a ser seu</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Salvar documento</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Arquivos de log (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Número de série da bomba&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Versão do software da bomba&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Versão do software do aplicativo&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>a leitura do registro está incompleta</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>não é um arquivo deste computador</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>a bomba não informou seu número de série</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>o arquivo mudou depois de ser escolhido</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Bomba compacta de 4 roletes com tampa basculante, até 340 ml/min. Desempenho preciso até pressões médias</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Bomba compacta de 6 roletes com tampa basculante, até 180 ml/min. Desempenho preciso até pressões médias</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Bomba compacta de 6 roletes com tampa basculante, até 170 ml/min. Desempenho preciso até pressões médias</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 3 roletes com tampa basculante, até 2.000 ml/min. Desempenho confiável em baixas pressões</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 3 roletes com tampa basculante, até 1.400 ml/min. Desempenho confiável em baixas pressões</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 4 roletes com tampa basculante, até 1.600 ml/min. Desempenho confiável em baixas pressões</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 4 roletes com tampa basculante, até 1.200 ml/min. Desempenho confiável em baixas pressões</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Controle preciso de vazão até limites exatos de pressão acima de 6 bar</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 6 roletes com tampa basculante, até 580 ml/min. Desempenho confiável em baixas pressões</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>Bombas de 8 roletes com tampa basculante, até 300 ml/min. Desempenho confiável em baixas pressões</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Bombas robustas de canal único para altas vazões de até 2.400 ml/min. Para tubo contínuo com parede de 1,6 mm de espessura</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Bombas robustas de canal único para altas vazões de até 3.500 ml/min. Para tubo contínuo com parede de 2,4 mm de espessura</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Bombas robustas de canal único para altas vazões de até 3.500 ml/min. Para elementos Cartrel de até 2 bar de pressão</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Bombas robustas de canal único para altas vazões de até 1.500 ml/min. Para elementos Cartrel de até 4 bar de pressão</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Sucesso. Reiniciando a bomba...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Não foi possível abrir o arquivo</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Tempo limite de resposta da bomba esgotado</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Não foi possível aplicar todas as configurações</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Formato de arquivo inválido</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Configurações da bomba incompatíveis</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Ocupado: outro salvamento ou carregamento está em andamento</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Conexão perdida: operação não concluída</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Valor fora do intervalo: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Não salvo: o arquivo mudou depois de ser escolhido</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Não foi possível abrir o arquivo: %1</translation>
    </message>
</context>
</TS>

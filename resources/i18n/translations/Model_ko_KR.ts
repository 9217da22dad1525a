<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>과전압</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>저전압</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>과전류</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>소프트웨어</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>스톨</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>과열</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>하드웨어</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>장치에 남은 공간이 없음</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>디스크 할당량이 초과됨</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>파일이 너무 큽니다</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>허가 거부</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>명령을 허용하지 않음</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>읽기전용 파일 시스템</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>입력/출력 오류</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>그런 파일이나 디렉터리가 없습니다</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>디렉터리가 아닙니다</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>디렉터리입니다</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>열린 파일이 너무 많음</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>시스템에 파일을 너무 많이 열었음</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>파일 이름이 너무 깁니다</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>파일이 있습니다</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>파일이 다른 사용자 또는 그룹의 소유이며, 바꾸면 사용자 소유가 됩니다</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>문서 저장</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>로그 파일 (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;펌프 일련 번호&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;펌프 소프트웨어 버전&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;앱 소프트웨어 버전&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>로그를 완전히 읽지 못했습니다</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>이 컴퓨터에 있는 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>펌프가 일련 번호를 보고하지 않음</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>선택한 후 파일이 변경되었습니다</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>4롤러 소형 플립탑 펌프, 최대 340 ml/min. 중간 압력까지 정확한 성능</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>6롤러 소형 플립탑 펌프, 최대 180 ml/min. 중간 압력까지 정확한 성능</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>6롤러 소형 플립탑 펌프, 최대 170 ml/min. 중간 압력까지 정확한 성능</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3롤러 플립탑 펌프, 최대 2,000 ml/min. 낮은 압력에서 안정적인 성능</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3롤러 플립탑 펌프, 최대 1,400 ml/min. 낮은 압력에서 안정적인 성능</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4롤러 플립탑 펌프, 최대 1,600 ml/min. 낮은 압력에서 안정적인 성능</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4롤러 플립탑 펌프, 최대 1,200 ml/min. 낮은 압력에서 안정적인 성능</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>6 bar를 넘는 정밀한 압력 한계까지 정확한 유량 제어</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6롤러 플립탑 펌프, 최대 580 ml/min. 낮은 압력에서 안정적인 성능</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8롤러 플립탑 펌프, 최대 300 ml/min. 낮은 압력에서 안정적인 성능</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>고유량용 내구성 높은 단일 채널 펌프, 최대 2,400 ml/min. 벽 두께 1.6 mm 연속 튜브용</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>고유량용 내구성 높은 단일 채널 펌프, 최대 3,500 ml/min. 벽 두께 2.4 mm 연속 튜브용</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>고유량용 내구성 높은 단일 채널 펌프, 최대 3,500 ml/min. 최대 2 bar 압력의 Cartrel 엘리먼트용</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>고유량용 내구성 높은 단일 채널 펌프, 최대 1,500 ml/min. 최대 4 bar 압력의 Cartrel 엘리먼트용</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>성공. 펌프를 재시작하는 중...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>파일을 열 수 없습니다</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>펌프 응답 시간 초과</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>일부 설정을 적용하지 못했습니다</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>잘못된 파일 형식</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>호환되지 않는 펌프 설정</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>사용 중: 다른 저장 또는 불러오기가 진행 중입니다</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>연결이 끊어짐: 완료되지 않음</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>범위를 벗어난 값: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>저장되지 않음: 선택한 후 파일이 변경되었습니다</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>저장되지 않음: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>파일을 열 수 없습니다: %1</translation>
    </message>
</context>
</TS>

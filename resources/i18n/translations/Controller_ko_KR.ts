<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>설정을 불러오지 못함: 펌프 재시작이 진행 중입니다.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>설정을 불러왔지만 펌프가 재시작되지 않았습니다: 재시작을 보낼 수 없었습니다. 설정은 펌프가 재시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>펌프 헤드가 변경되었지만 펌프가 재시작되지 않았습니다: 재시작을 보낼 수 없었습니다. 새 펌프 헤드는 펌프가 재시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>설정을 불러왔지만 재시작이 확인되지 않았습니다: 펌프가 응답하기 전에 연결이 종료되었습니다. 설정은 펌프가 재시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>펌프 헤드가 변경되었지만 재시작이 확인되지 않았습니다: 펌프가 응답하기 전에 연결이 종료되었습니다. 새 펌프 헤드는 펌프가 재시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>설정을 불러왔지만 펌프가 재시작되지 않았습니다: 연결이 종료되었습니다. 설정은 펌프가 재시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>설정을 불러왔지만 재시작이 확인되지 않았습니다: 펌프의 응답 없음. 설정은 펌프가 재시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>펌프 헤드가 변경되었지만 펌프가 재시작되지 않았습니다: 연결이 종료되었습니다. 새 펌프 헤드는 펌프가 재시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>펌프 헤드가 변경되었지만 재시작이 확인되지 않았습니다: 펌프의 응답 없음. 새 펌프 헤드는 펌프가 재시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>펌프 헤드 변경이 확인되지 않음: 펌프가 응답하기 전에 연결이 종료되었습니다. 펌프가 재시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>펌프 재시작이 확인되지 않음: 펌프가 응답하기 전에 연결이 종료되었습니다.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>설정을 불러오지 못함: 설정을 보내기 전에 연결이 종료되었습니다.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>설정 불러오기가 완료되지 않음: 설정을 보낸 후 펌프가 응답하기 전에 연결이 종료되었습니다. 펌프가 일부 설정을 받아들였을 수 있습니다. 펌프가 재시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>설정 불러오기가 완료되지 않음: 펌프가 일부 설정을 받아들인 후 연결이 종료되었습니다. 펌프가 재시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>설정이 저장되지 않음: 모든 설정을 읽기 전에 연결이 종료되었습니다. 파일을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>설정을 불러왔지만 펌프가 재시작되지 않았습니다: 펌프가 재시작을 거부했습니다. 설정은 펌프가 재시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>펌프 헤드가 변경되었지만 펌프가 재시작되지 않았습니다: 펌프가 재시작을 거부했습니다. 새 펌프 헤드는 펌프가 재시작될 때 적용됩니다.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>펌웨어를 전송했지만 재시작이 확인되지 않았습니다: 펌프가 응답하기 전에 연결이 종료되었습니다. 펌프는 재시작될 때까지 이전 펌웨어로 작동합니다.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>정방향</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>역방향</translation>
    </message>
</context>
</TS>

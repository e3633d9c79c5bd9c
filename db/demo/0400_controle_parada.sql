-- The demo plant records the stops of its stations: stop control on for the meat-packing
-- company, five idle minutes before a station records a stop by itself, and the plant's stop
-- categories with their reasons.
insert into varno_pcp.parametros (codigo_empresa, utiliza_controle_paradas, tempo_ocioso_ctrl_paradas)
values (1, 1, 5)
on conflict (codigo_empresa) do update
  set utiliza_controle_paradas = excluded.utiliza_controle_paradas,
      tempo_ocioso_ctrl_paradas = excluded.tempo_ocioso_ctrl_paradas;

insert into varno_pcp.categoria_parada (id_categoria_parada, descricao) values
  (1, 'MANUTENÇÃO MECÂNICA'),
  (2, 'MANUTENÇÃO ELÉTRICA'),
  (3, 'FALTA DE MATÉRIA-PRIMA'),
  (4, 'HIGIENIZAÇÃO'),
  (5, 'PESSOAL'),
  (6, 'QUALIDADE');

insert into varno_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao) values
  (101, 1, 'QUEBRA DA SERRA FITA'),
  (102, 1, 'ESTEIRA TRAVADA'),
  (103, 1, 'NÓRIA PARADA'),
  (104, 1, 'AFIAÇÃO DE FACAS'),
  (201, 2, 'FALTA DE ENERGIA'),
  (202, 2, 'BALANÇA SEM COMUNICAÇÃO'),
  (203, 2, 'IMPRESSORA DE ETIQUETAS COM DEFEITO'),
  (301, 3, 'ATRASO DA CÂMARA FRIA'),
  (302, 3, 'FALTA DE CARCAÇA'),
  (303, 3, 'FALTA DE EMBALAGEM'),
  (401, 4, 'HIGIENIZAÇÃO PROGRAMADA'),
  (402, 4, 'CONTAMINAÇÃO NA LINHA'),
  (501, 5, 'INTERVALO DE REFEIÇÃO'),
  (502, 5, 'TROCA DE TURNO'),
  (503, 5, 'GINÁSTICA LABORAL'),
  (601, 6, 'INSPEÇÃO DO SIF'),
  (602, 6, 'TEMPERATURA FORA DO PADRÃO');

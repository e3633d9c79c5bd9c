-- The demo line's graphic packages: the plant's logo that the deboning lines' entry label and the
-- European destination's box label print, and a seal used by the box template. Each file is a
-- ZPL download command with its image in hexadecimal, as the plant's printers take it.
insert into varno_pcp.pacote_grf (id_pacote_grf, descricao) values
  (1401, 'LOGOTIPO FRIGORIFICO'),
  (1402, 'SELOS INSPECAO')
on conflict do nothing;

insert into varno_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) values
  (14011, 1401, 'LOGO.GRF', convert_to('~DGR:LOGO.GRF,00032,004,'
     || 'FFFFFFFF80000001BFFFFFFDA0000005A7FFFFE5A4000025A5FFFFA5A5000A25' || E'\r\n', 'UTF8')),
  (14021, 1402, 'SIF.GRF', convert_to('~DGR:SIF.GRF,00008,002,' || 'F00FF00F0FF00FF0' || E'\r\n', 'UTF8')),
  (14022, 1402, 'UE.GRF', convert_to('~DGR:UE.GRF,00008,002,' || '3C3C7E7EFFFF7E7E' || E'\r\n', 'UTF8'))
on conflict do nothing;

insert into varno_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) values
  (1, 1401), (1001, 1401), (1002, 1402)
on conflict do nothing;

-- The material's box label, which a second copy prints through the label worker: the box's
-- product, weight and number with the "2ª VIA" mark the box carries while it is copied.
insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) values
  (1401, 'CAIXA MATERIAL RESFRIADO', 1, 0,
   'select le.numero_caixa as "CAIXA", p.descricao as "PRODUTO", le.peso as "PESO",
           case when le.segunda_via = 1 then ''2a VIA'' else '''' end as "VIA"
      from varno_pcp.lote_entrada le
      join varno_ven.produto p on p.sequencial_produto = le.sequencial_produto
     where le.numero_caixa = :NUMERO_CAIXA')
on conflict do nothing;
insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values
  (140101, 1401, 1, 0), (140102, 1401, 2, 0), (140103, 1401, 3, 0), (140104, 1401, 4, 0), (140105, 1401, 5, 0)
on conflict do nothing;
insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato,
                                        tamanho, conteudo, nome) values
  (1401001, 140101, 1, 'C', null, null, '^XA^CI27', 'inicio'),
  (1401002, 140102, 1, 'C', null, null, '^FO20,20^A0N,30,30^FD', 'abre produto'),
  (1401003, 140102, 2, 'V', null, null, 'PRODUTO', 'produto'),
  (1401004, 140102, 3, 'C', null, null, '^FS', 'fecha produto'),
  (1401005, 140103, 1, 'C', null, null, '^FO20,60^A0N,30,30^FD', 'abre peso'),
  (1401006, 140103, 2, 'V', 'FM990D000', null, 'PESO', 'peso'),
  (1401007, 140103, 3, 'C', null, null, ' kg^FS', 'fecha peso'),
  (1401008, 140104, 1, 'C', null, null, '^FO20,100^BCN,60,Y^FD', 'abre caixa'),
  (1401009, 140104, 2, 'V', null, null, 'CAIXA', 'caixa'),
  (1401010, 140104, 3, 'C', null, null, '^FS^FO400,20^A0N,40,40^FD', 'abre via'),
  (1401011, 140104, 4, 'V', null, null, 'VIA', 'via'),
  (1401012, 140104, 5, 'C', null, null, '^FS', 'fecha via'),
  (1401013, 140105, 1, 'C', null, null, '^XZ', 'fim')
on conflict do nothing;
update varno_mat.material set id_layout_exp = 1401 where codigo_material = 1;
insert into varno_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) values (1401, 1401) on conflict do nothing;

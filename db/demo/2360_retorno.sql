-- Raw material returns on the line DESOSSA CARCAÇA: what comes back from a consumed box of tips
-- becomes a new box of its own (movement 702), whose label (the material's box layout) the
-- label worker prints at the station's printer.
insert into varno_mat.tipo_movimentacao (id_tipo_movimentacao, descricao, especie_relacionada)
values (702, 'ENTRADA RETORNO DESOSSA', 'RET')
on conflict (id_tipo_movimentacao) do nothing;
update varno_pcp.linha_producao
   set utiliza_retorno_materia_prima = 1, tp_mov_entrada_retorno_des = 702,
       codigo_almoxarifado_producao = coalesce(codigo_almoxarifado_producao, 10)
 where id_linha_producao = 15;
insert into varno_mat.material (codigo_material, descricao, id_layout_exp)
values (15020, 'CAIXA DE PONTA DE AGULHA', 1401)
on conflict (codigo_material) do nothing;
update varno_ven.produto set codigo_material = 15020, imprimir_etiqueta_producao = 1
 where sequencial_produto = 1502 and codigo_material is null;

-- The headless demo returns from a box of hook trolley 7001 on every run: its returns go first.
create function public.demo_repoe_retornos() returns void language sql as $$
  delete from varno_pcp.lote_entrada where id_lote_entrada in
    (select r.id_lote_entrada_retorno from varno_pec.entrada_desossa_retorno r
      where r.id_ordem_producao in (1501, 1502));
  delete from varno_pec.entrada_desossa_retorno where id_ordem_producao in (1501, 1502);
$$;

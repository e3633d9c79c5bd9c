-- The reversal tests load this on top of the carcass plant: the plant's stock program, which
-- books a product exit for every deboning weighing, and stock units weighed in ways the tests
-- reverse: a composite product's box, a shipped box, a box of an order-lot item, a box weighed
-- by another order, and a box weighed several times by its label.
create function varno_ven.teste_baixa_produto() returns trigger language plpgsql as $$
begin
  insert into varno_ven.conta_corrente_produto (id_pesagem_desossa, operacao, sequencial_produto, peso)
  values (new.id_pesagem_desossa, 'S', new.sequencial_produto, new.peso);
  return new;
end;
$$;
create trigger pesagem_desossa_baixa_produto after insert on varno_pec.pesagem_desossa
  for each row execute function varno_ven.teste_baixa_produto();

-- A weighing made as the station makes it: the next number of its order, its unit consumed.
create function varno_pec.teste_pesa(p_id integer, p_ordem integer, p_lote integer, p_forma varchar,
                                     p_etiqueta varchar, p_peso numeric) returns void language plpgsql as $$
begin
  insert into varno_pec.pesagem_desossa (id_pesagem_desossa, numero, id_ordem_producao, sequencial_produto, peso,
                                         forma_entrada, id_lote_entrada, etiqueta_rastreabilidade, usuario,
                                         nome_terminal, data_movimento)
  select p_id, coalesce((select max(numero) from varno_pec.pesagem_desossa where id_ordem_producao = p_ordem), 0) + 1,
         p_ordem, coalesce(l.sequencial_produto, 1502), p_peso, p_forma, p_lote, p_etiqueta, 'TESTE', 'ESTACAO-TESTE',
         localtimestamp(0)
    from (select 1) x left join varno_pcp.lote_entrada l on l.id_lote_entrada = p_lote;
  update varno_pcp.lote_entrada set cancelado = 1, data_cancelamento = current_date, usuario_cancelamento = 'TESTE'
   where id_lote_entrada = p_lote;
end;
$$;

insert into varno_ven.recepcao_produto (id_recepcao_produto) values (1561);
insert into varno_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
                                             sequencial_produto_origem)
values (1561, 1561, 1502, 1501);
insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, quantidade,
                                    codigo_almoxarifado, cancelado, expedido, especie_movimento, tipo_movimento,
                                    liberado, id_item_recepcao_produto, id_item_pedido_lote)
values
  (1561, '150000001561', date '2030-06-13', 1502, 16.100, 1, 1501, 0, 0, 'PRO', '701', 1, 1561, null),
  (1571, '150000001571', date '2030-06-13', 1502, 17.100, 1, 1501, 0, 0, 'PRO', '701', 1, null, null),
  (1572, '150000001572', date '2030-06-13', 1502, 17.200, 1, 1501, 0, 0, 'PRO', '701', 1, null, 1),
  (1573, '150000001573', date '2030-06-13', 1502, 17.300, 1, 1501, 0, 0, 'PRO', '701', 1, null, null),
  (1574, '150000001574', date '2030-06-13', 1502, 17.400, 1, 1501, 0, 0, 'PRO', '701', 1, null, null);

-- Traceability labels (16 characters) are known to the barcode layouts.
insert into varno_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) values
  (1502, 16, 'RASTREABILIDADE');
insert into varno_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,
                                                    coluna_relacionada, posicao, qtd_digitos) values
  (1502, 1502, 'ETIQUETA_RASTREABILIDADE', 1, 16);

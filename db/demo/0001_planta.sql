-- The demo plant: one meat-packing company with its deboning room, a second company of the
-- group, the plant's configuration and its wording of common database errors.
-- Run with the psql variable "logotipo" holding the company logo in base64.
insert into varno_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, logotipo) values
  (1, 'Frigorífico Vale Verde S.A.', 'Vale Verde Carnes', '12.345.678/0001-90', decode(:'logotipo', 'base64')),
  (2, 'Vale Verde Distribuidora Ltda.', 'Vale Verde Distribuidora', '12.345.678/0002-71', null);

insert into varno.config_varno (id_config, utiliza_rendimento, imprimir_etq_quarteio, gerar_estoque_abate)
values (1, '0', 1, 'X');

insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) values
  (1, 1, 'DESOSSA DIANTEIRO', 'D'),
  (2, 1, 'DESOSSA TRASEIRO', 'D');

insert into varno_ven.layout_exp (id_layout_exp, descricao) values
  (1, 'ETIQUETA CAIXA DESOSSA 100x80');

insert into varno.mensagem_erro (padrao, mensagem) values
  ('duplicate key value', 'Registro já cadastrado. Verifique!'),
  ('violates foreign key constraint', 'Registro relacionado a outro cadastro. Verifique!'),
  ('could not connect', 'Sem conexão com o servidor do banco de dados.');

insert into varno_fis.inconsistencia_contabil (codigo_empresa, data, chave, especie, documento, descricao_erro)
values (1, localtimestamp(0) - interval '1 day', 'NF-000123', 'NFE', '000123',
        'Conta contábil não parametrizada para o CFOP 5101.');

import { Pipe, PipeTransform } from '@angular/core';
import { maskAccountNo } from '../../engine/pipes';

@Pipe({ name: 'maskAccountNo', standalone: false })
export class MaskAccountNoPipe implements PipeTransform {
  transform(value: unknown): string {
    return maskAccountNo(value) ?? '';
  }
}

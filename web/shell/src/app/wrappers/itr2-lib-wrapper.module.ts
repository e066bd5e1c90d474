import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { OrvaneForm2Module } from 'orvane-form2';

// Loads the ITR-2 library the first time its route is entered.
@NgModule({ imports: [CommonModule, OrvaneForm2Module] })
export class ITR2LibWrapperModule {}
